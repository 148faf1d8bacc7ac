#include "game/frame/ServiceOrder.h"

#include "game/frame/UpdateTool.h"

const std::vector<ServiceSlot>& ServiceOrder() {
    static const std::vector<ServiceSlot> order = {
        {1, "FabricDataTool", {}},
        {2, "RemoteConfig", {}},
        {3, "AdsController", {}},
        {4, "VideoManagerTool", {}},
        {5, "HealerLoader", {}},
        {6, "PersonCulling", {}},
        {7, "GoFabric", {}},
        {8, "ModelTool", {}},
        {9, "DatabaseTool", {}},
        {10, "Pool", {}},  // built on the resolver's node, the parent of every pooled object
        {11, "UIEventListener", {}},
        {12, "SkinController", {}},
        {13, "Settings", {}},
        {14, "HPSliderProcessor", {}},
        {15, "DotProcessing", {}},
        {16, "PopUpProcessor", {}},
        {17, "AttachRecipeManager", {}},
        {18, "Speeder", {}},
        {19, "SoundManager", {}},
        {20, "MusicManager", {}},
        {21, "MessageCarousel", {}},
        {22, "MessageCarouselController", {}},
        {23, "GameShop", {}},
        {24, "RatingController", {}},
        {25, "TimeInGame", {}},
        {26, "TargetPlayerTool", {}},
        {27, "LevelTool", {}},
        {28, "Minimap", {}},
        {29, "Vibrator", {}},
        {30, "UpdateTool", DefaultFactory<UpdateTool>()},
        {31, "ConfidentialityTool", {}},
    };
    return order;
}

/*
 * Holds the game's services as one numbered table, each slot pairing a number and a name with the
 * factory that builds the service. Most slots use the default factory for their type, and Pool has
 * its own because its constructor needs a node. Slots 2, 24, 25 and 31 carry a name but an empty
 * factory, so code that walks the table must check for one before calling it.
 */
#include "game/frame/ServiceOrder.h"

#include "game/control/TargetPlayerTool.h"
#include "game/effects/DotProcessing.h"
#include "game/frame/UpdateTool.h"
#include "game/items/AttachRecipeManager.h"
#include "game/items/DatabaseTool.h"
#include "game/levels/LevelTool.h"
#include "game/rewards/AdsController.h"
#include "game/rewards/HealerLoader.h"
#include "game/rewards/Speeder.h"
#include "game/rewards/VideoManagerTool.h"
#include "game/settings/Settings.h"
#include "game/skins/SkinController.h"
#include "game/sound/MusicManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/Vibrator.h"
#include "game/ui/hud/HPSliderProcessor.h"
#include "game/ui/hud/MessageCarousel.h"
#include "game/ui/hud/MessageCarouselController.h"
#include "game/ui/hud/PopUpProcessor.h"
#include "game/ui/minimap/Minimap.h"
#include "game/ui/shop/GameShop.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/world/PersonCulling.h"
#include "game/world/Pool.h"

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid until the program's static objects are destroyed.
const std::vector<ServiceSlot>& ServiceOrder() {
    // Numbers run from 1 without gaps in list order, so a slot's index is its number less one:
    // Pool, number 10, is at index 9. Inserting a slot in the middle means renumbering those after
    // it to keep this. UpdateTool, at 30, comes after every other slot that has a factory.
    static const std::vector<ServiceSlot> order = {
        {1, "FabricDataTool", DefaultFactory<FabricDataTool>()},
        {2, "RemoteConfig", {}},
        {3, "AdsController", DefaultFactory<AdsController>()},
        {4, "VideoManagerTool", DefaultFactory<VideoManagerTool>()},
        {5, "HealerLoader", DefaultFactory<HealerLoader>()},
        {6, "PersonCulling", DefaultFactory<PersonCulling>()},
        {7, "GoFabric", DefaultFactory<GoFabric>()},
        {8, "ModelTool", DefaultFactory<ModelTool>()},
        {9, "DatabaseTool", DefaultFactory<DatabaseTool>()},
        // Built on the resolver's node, the parent of every pooled object.
        {10, "Pool", [](Transform& node) -> std::unique_ptr<ITool> { return std::make_unique<Pool>(node); }},
        {11, "UIEventListener", DefaultFactory<UIEventListener>()},
        {12, "SkinController", DefaultFactory<SkinController>()},
        {13, "Settings", DefaultFactory<Settings>()},
        {14, "HPSliderProcessor", DefaultFactory<HPSliderProcessor>()},
        {15, "DotProcessing", DefaultFactory<DotProcessing>()},
        {16, "PopUpProcessor", DefaultFactory<PopUpProcessor>()},
        {17, "AttachRecipeManager", DefaultFactory<AttachRecipeManager>()},
        {18, "Speeder", DefaultFactory<Speeder>()},
        {19, "SoundManager", DefaultFactory<SoundManager>()},
        {20, "MusicManager", DefaultFactory<MusicManager>()},
        {21, "MessageCarousel", DefaultFactory<MessageCarousel>()},
        {22, "MessageCarouselController", DefaultFactory<MessageCarouselController>()},
        {23, "GameShop", DefaultFactory<GameShop>()},
        {24, "RatingController", {}},
        {25, "TimeInGame", {}},
        {26, "TargetPlayerTool", DefaultFactory<TargetPlayerTool>()},
        {27, "LevelTool", DefaultFactory<LevelTool>()},
        {28, "Minimap", DefaultFactory<Minimap>()},
        {29, "Vibrator", DefaultFactory<Vibrator>()},
        {30, "UpdateTool", DefaultFactory<UpdateTool>()},
        {31, "ConfidentialityTool", {}},
    };
    return order;
}

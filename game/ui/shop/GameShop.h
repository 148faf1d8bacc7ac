#pragma once
// The service behind the shop's gems section: it fills the section with its offers (for now the
// one video offer: 30 gems per watched video), keeps the section's gem count and the offer's
// button in step with the video slot, and pays the reward into the hero's inventory.

#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"

class GemsPanel;
class GemsShopUI;

class GameShop final : public SingletonTool<GameShop> {
public:
    static constexpr int VideoGems = 30;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The video offer's button reacts, and its mark is white, exactly while a video is loaded.
    void Update() override;

    // The section's gem count, then the offers again.
    void UpdateGemstoneCount();
    void UpdateUi();
    void LoadVideoGems();
    void ShowVideoGems();
    void RewardVideoGems();
    void AddGemsToPlayer(int value);

    // The scene's gems section (subscribed to it once found), or null.
    GemsShopUI* Section();
    GemsPanel* VideoGemsPanel() const;

private:
    Ref<GemsShopUI> gameShopUi;
    std::vector<Ref<GemsPanel>> buttons;
    Ref<GemsPanel> videoGems;
    Connection _updateConnection;
    bool _enabled = false;
};

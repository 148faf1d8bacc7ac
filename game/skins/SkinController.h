#pragma once
// The skin service: the catalogue of playable characters, its buying flow and its saved state
// ("Skins.dat"). A buy, for 30 gems or a watched video, adds one copy of a skin drawn uniformly
// from the whole catalogue; the first copy unlocks a skin, every further one raises its level.
// One skin is equipped at a time. A change of the equipped skin (a new choice, or a copy of the
// equipped one) waits in skinToChange until the shop closes; then SkinChanged lets the run kill
// the hero and the spawner bring it back from the equipped skin.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/frame/SingletonTool.h"
#include "game/persistence/LoadSave.h"
#include "game/persistence/SaveOutcome.h"
#include "game/skins/HeroSkin.h"

class GameObject;
class SkinWindow;
class VideoRequest;

class SkinController final : public SingletonTool<SkinController> {
public:
    static constexpr int SkinPrice = 30;
    static constexpr const char* FileName = "Skins.dat";

    // What one buy did: the drawn skin (drawn whether or not the buy went through).
    struct BuyResult {
        bool isBuy = false;
        const HeroSkin* skin = nullptr;
    };

    // Takes the authored catalogue, applies "Skins.dat" and wires the skin section when the
    // scene has one.
    void Awake() override;
    // The video button follows whether a video is loaded.
    void Update() override;
    // Losing the focus saves.
    void OnFocus(bool focus) override;

    void Load();
    SaveOutcome Save();
    // The save records of a catalogue: one per skin, in catalogue order.
    static std::vector<LoadSave::SaveSkin> SaveRecords(const std::vector<HeroSkin>& catalogue);
    // Applies one save record to the first skin whose name contains the record's name.
    void AddLoadedSkin(const std::string& name, int count, bool isEquip);
    // Wires the skin section's buy and video buttons (again, when a new section appears).
    void AddBuyButtonListener();
    void LoadSkinVideo();
    void ShowSkinVideo();
    // The gem buy: draws a skin; with 30 gems in the hero's inventory takes them and adds the
    // copy, otherwise scrolls the shop to its gems section.
    BuyResult BuyForGems();
    // The video reward: a drawn skin gets a copy, no gems taken.
    const HeroSkin* VideoSkinReward();
    // Redraws the skin section.
    void UpdateUi();
    void ChangeSkin(HeroSkin& skin);
    // Every skin whose name contains `name` is marked equipped, every other one not.
    void Equip(const std::string& name);
    // Clicking a slot: an open skin that is not equipped becomes the one to put on.
    bool TryEquip(HeroSkin& skin);
    // The first equipped skin, or null.
    HeroSkin* GetEquipped();
    // Publishes SkinChanged for a pending change, then forgets it.
    void UpdateSkin();
    // The authored state: "Default" owned once and equipped, every other skin locked.
    void ResetToStart();

    std::vector<HeroSkin>& Skins() { return skins; }
    HeroSkin* Find(const std::string& name);
    const HeroSkin* SkinToChange() const { return skinToChange; }
    const std::string& BoughtSkinId() const { return boughtSkinId; }
    SkinWindow* Window();

private:
    void AddSkin(HeroSkin& skin);
    void CreateSkinSlot(HeroSkin& skin);
    void AddSlotTween(GameObject& slot);

    std::vector<HeroSkin> skins;
    std::string boughtSkinId;
    HeroSkin* skinToChange = nullptr;
    Tween _sequence;
    Ref<SkinWindow> _wired;  // the section whose buttons are wired
};

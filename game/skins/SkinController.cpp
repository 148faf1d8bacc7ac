/*
 * Runs the skin shop on one list, `skins`, copied from the database at Awake and overlaid with the
 * saved counts and equipped flags. Gem buys and video rewards both draw a random entry and end in
 * AddSkin, which saves and redraws; slot clicks go through TryEquip. A change of skin marks the
 * list at once but waits in skinToChange until UpdateSkin publishes it. That pointer and the buy
 * results point into `skins`, so the list must not be resized or reordered while they are in use.
 */
#include "game/skins/SkinController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/entities/PersonData.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/items/DatabaseTool.h"
#include "game/persistence/LoadSave.h"
#include "game/rewards/AdsController.h"
#include "game/rewards/LoadRequest.h"
#include "game/rewards/RewardID.h"
#include "game/rewards/ShowRequest.h"
#include "game/skins/SkinWindow.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/ui/shop/HeroGems.h"
#include "game/ui/windows/DestroyChildren.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/FabricDataTool.h"

namespace {
// Slot backgrounds: the worn skin, other owned skins, locked skins.
constexpr Color WornColor = Color::Green();
constexpr Color LockedColor{0.5f, 0.5f, 0.5f, 1};
constexpr float IconHeight = 1.f;

// An empty name is refused up front, so it can't match a definition that has no name either.
const PersonData* PersonNamed(const std::string& name) {
    const FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!catalogue || name.empty()) return nullptr;
    for (const auto& person : catalogue->persons)
        if (person->name == name) return person.get();
    return nullptr;
}
}  // namespace

void SkinController::Awake() {
    // Works on its own copy, so counts and flags changed in play don't reach the database's
    // catalogue.
    skins = DatabaseTool::SkinData().skins;
    for (HeroSkin& skin : skins) {
        skin.personData = PersonNamed(skin.personDataName);
        // The skin stays in the list all the same: it can be drawn and owned, but has no scaled
        // definition and no stat lines.
        if (!skin.personData) Log::Error("skin \"" + skin.name + "\": no actor definition named \"" + skin.personDataName + "\"");
        if (!skin.iconName.empty()) skin.icon = SpriteLibrary::Default().Find(skin.iconName);
    }
    // Must follow the copy above, because saved records only change skins that are already listed.
    Load();
    AddBuyButtonListener();
}

void SkinController::Update() {
    SkinWindow* window = Window();
    Button* video = window ? window->videoButton.Get() : nullptr;
    if (!video) return;
    const AdsController* ads = AdsController::TryInstance();
    // Without an ads controller the button is disabled and its icon black, just as when no video
    // is loaded.
    const bool loaded = ads && ads->HasAdVideo();
    video->SetInteractable(loaded);
    if (Image* icon = window->videoSkinIcon.Get()) icon->SetColor(loaded ? Color::White() : Color::Black());
}

void SkinController::OnFocus(bool focus) {
    if (!focus) Save();
}

void SkinController::Load() {
    const std::optional<std::vector<LoadSave::SaveSkin>> saved = LoadSave::LoadObject<std::vector<LoadSave::SaveSkin>>(FileName);
    // With nothing loaded, the authored counts and flags stand.
    if (!saved) return;
    for (const LoadSave::SaveSkin& record : *saved) AddLoadedSkin(record.name, record.count, record.isEquip);
}

void SkinController::AddLoadedSkin(const std::string& name, int count, bool isEquip) {
    // The first skin in catalogue order that contains the text wins: a record "Knight" also fits a
    // "Dark Knight" listed earlier. A record that fits no skin is dropped.
    const auto match = std::find_if(skins.begin(), skins.end(), [&](const HeroSkin& skin) { return skin.name.find(name) != std::string::npos; });
    if (match == skins.end()) return;
    match->count = count;
    match->isEquip = isEquip;
}

std::vector<LoadSave::SaveSkin> SkinController::SaveRecords(const std::vector<HeroSkin>& catalogue) {
    std::vector<LoadSave::SaveSkin> records;
    records.reserve(catalogue.size());
    for (const HeroSkin& skin : catalogue) records.emplace_back(skin.name, skin.count, skin.isEquip);
    return records;
}

SaveOutcome SkinController::Save() { return LoadSave::SaveObject(SaveRecords(skins), FileName); }

SkinWindow* SkinController::Window() {
    const UIEventListener* windows = UIEventListener::TryInstance();
    return windows ? windows->WindowAs<SkinWindow>(WindowId::SkinsWindow) : nullptr;
}

void SkinController::AddBuyButtonListener() {
    SkinWindow* window = Window();
    // Wired once per section: the same section keeps its listeners.
    if (!window || window == _wired.Get()) return;
    _wired = window;
    if (Text* price = window->buyText.Get()) price->SetText(std::to_string(SkinPrice));
    if (Button* buy = window->buyButton.Get()) {
        // Cleared first, so one click can't run a leftover listener besides the purchase.
        buy->RemoveAllListeners();
        // The controller is looked up at click time instead of being captured, so a click after it
        // is gone does nothing.
        buy->AddListener([] {
            if (SkinController* self = TryInstance()) self->BuyForGems();
        });
    }
    if (Button* video = window->videoButton.Get()) video->AddListener([] {
            if (SkinController* self = TryInstance()) self->ShowSkinVideo();
        });
    // Requests the first video now, since Update keeps the button disabled until one is loaded.
    LoadSkinVideo();
}

void SkinController::LoadSkinVideo() {
    if (AdsController* ads = AdsController::TryInstance()) ads->LoadVideo(std::make_shared<LoadRequest>());
}

void SkinController::ShowSkinVideo() {
    AdsController* ads = AdsController::TryInstance();
    if (!ads) return;
    // Handed over twice below: both of those callbacks request the next video, while the middle
    // one alone gives the reward.
    const auto again = [] {
        if (SkinController* self = TryInstance()) self->LoadSkinVideo();
    };
    ads->ShowAdVideo(std::make_shared<ShowRequest>(
        again,
        [] {
            if (SkinController* self = TryInstance()) self->VideoSkinReward();
        },
        again, RewardID::SkinReward));
}

SkinController::BuyResult SkinController::BuyForGems() {
    BuyResult result;
    // There is nothing to draw from an empty catalogue; the result then says not bought, with a
    // null skin, and no gems are taken.
    if (skins.empty()) return result;
    // The draw comes first and happens either way: a refused buy still reports what it drew.
    HeroSkin& drawn = Ext::RandomItem(skins);
    result.skin = &drawn;
    // TryPay both checks and takes the gems, so the copy may be added only after it succeeds.
    result.isBuy = HeroGems::TryPay(SkinPrice);
    if (result.isBuy) AddSkin(drawn);
    return result;
}

const HeroSkin* SkinController::VideoSkinReward() {
    if (skins.empty()) return nullptr;
    HeroSkin& drawn = Ext::RandomItem(skins);
    AddSkin(drawn);
    return &drawn;
}

// The shared end of both ways to get a skin. boughtSkinId has to be set before UpdateUi, because
// the slots rebuilt there compare their names with it to find the one to highlight.
void SkinController::AddSkin(HeroSkin& skin) {
    boughtSkinId = skin.name;
    skin.AddCount(1);
    Save();
    // A copy of the worn skin is a level up: the hero is rebuilt with it when the shop closes.
    if (skin.isEquip) ChangeSkin(skin);
    UpdateUi();
}

void SkinController::UpdateUi() {
    SkinWindow* window = Window();
    if (!window) return;
    if (Text* gems = window->gemstoneLabel.Get()) gems->SetText(std::to_string(HeroGems::Count()));
    Transform* content = window->content.Get();
    if (!content) return;
    // The slots are rebuilt from nothing in catalogue order, so counts, tints and click listeners
    // needn't be updated one by one.
    DestroyChildren(*content);
    for (HeroSkin& skin : skins) CreateSkinSlot(skin);
}

void SkinController::CreateSkinSlot(HeroSkin& skin) {
    SkinWindow* window = Window();
    Transform* content = window ? window->content.Get() : nullptr;
    const std::string& slotTemplate = DatabaseTool::Prefab().itemSlotPrefab;
    if (!content || slotTemplate.empty()) return;
    GameObject* object = TemplateLibrary::Default().Instantiate(slotTemplate, content);
    ItemSlotUI* slot = object ? object->GetComponent<ItemSlotUI>() : nullptr;
    if (!slot) return;
    object->SetActive(true);
    object->transform().SetLocalScale({1, 1, 1});
    slot->SetIcon(skin.icon.get());
    // The listener keeps the name rather than a reference and finds the skin again when clicked.
    const std::string name = skin.name;
    slot->OnPointerClickEvent.Add([name](PointerEventData&) {
        SkinController* self = TryInstance();
        if (HeroSkin* clicked = self ? self->Find(name) : nullptr) self->TryEquip(*clicked);
    });
    Color back = LockedColor;
    // Besides its tint, the worn skin supplies the section's name and stat labels, so a redraw
    // after a level up shows the new stats.
    if (skin.isEquip) {
        back = WornColor;
        if (Text* label = window->nameLabel.Get()) label->SetText(skin.name);
        if (Text* label = window->statusLabel.Get()) label->SetText(skin.StatLines());
    } else if (skin.IsOpen()) {
        back = Color::White();
    }
    // A slot without a background of its own is tinted as a whole.
    Image* image = slot->itemBack ? slot->itemBack.Get() : object->GetComponent<Image>();
    if (image) image->SetColor(back);
    // A locked skin shows no number instead of 0.
    slot->SetCount(skin.count > 0 ? std::to_string(skin.count) : "");
    // Skins are one world unit or a little more tall: so they fill the slot without spilling.
    slot->FitIconOnSlot(IconHeight);
    // The mark lasts until the highlight completes, so a redraw in the meantime starts it again on
    // the new slot.
    if (boughtSkinId == skin.name) AddSlotTween(*object);
}

void SkinController::AddSlotTween(GameObject& slot) {
    // The earlier highlight may still be scaling a slot that the redraw has just removed.
    _sequence.Kill();
    Transform& node = slot.transform();
    _sequence = Sequence::Create()
                    .Append(Tweens::Scale(node, 1.2f, 0.25f))
                    .Append(Tweens::Scale(node, 1.f, 0.25f))
                    .OnComplete([] {
                        // From here on, a redraw no longer highlights this skin.
                        if (SkinController* self = TryInstance()) self->boughtSkinId.clear();
                    });
    // The shop pauses the game; the highlight plays all the same.
    _sequence.SetUpdate(true);
}

// Locked and already worn skins are refused without a redraw. The choice isn't written here; Save
// stores it later, for instance when the focus is lost.
bool SkinController::TryEquip(HeroSkin& skin) {
    if (!skin.IsOpen() || skin.isEquip) return false;
    ChangeSkin(skin);
    UpdateUi();
    return true;
}

void SkinController::ChangeSkin(HeroSkin& skin) {
    Equip(skin.name);
    // A later choice replaces a waiting one: picking two skins in turn before UpdateSkin publishes
    // just the second.
    skinToChange = &skin;
}

void SkinController::Equip(const std::string& name) {
    // One pass sets and clears the flags, so the skin worn before needs no step of its own.
    for (HeroSkin& skin : skins) skin.isEquip = skin.name.find(name) != std::string::npos;
}

HeroSkin* SkinController::GetEquipped() {
    const auto it = std::find_if(skins.begin(), skins.end(), [](const HeroSkin& skin) { return skin.isEquip; });
    return it == skins.end() ? nullptr : &*it;
}

HeroSkin* SkinController::Find(const std::string& name) {
    const auto it = std::find_if(skins.begin(), skins.end(), [&](const HeroSkin& skin) { return skin.name == name; });
    return it == skins.end() ? nullptr : &*it;
}

void SkinController::UpdateSkin() {
    if (!skinToChange) return;
    HeroSkin* skin = skinToChange;
    // Forgotten before the event goes out, so a listener that picks another skin keeps its choice
    // pending instead of having it wiped.
    skinToChange = nullptr;
    EventManager::TriggerEvent(Events::SkinChanged{skin});
}

void SkinController::ResetToStart() {
    for (HeroSkin& skin : skins) {
        // The name must match exactly here, while Equip accepts part of a name.
        const bool isDefault = skin.name == HeroSkin::Default;
        skin.count = isDefault ? 1 : 0;
        skin.isEquip = isDefault;
    }
    // A change still waiting from before the reset would otherwise be published by the next
    // UpdateSkin.
    skinToChange = nullptr;
    boughtSkinId.clear();
    UpdateUi();
}

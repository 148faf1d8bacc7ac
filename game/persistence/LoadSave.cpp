/*
 * Carries a player's items and cards, and a separate list of skins, between the game's objects and
 * save files. Saving copies the unit into the plain records of SavePlayer, which Encode turns into
 * an object tree and then into bytes; loading goes the other way through Decode. The class and
 * member names written here are the file format, so the record builders and the Decode methods
 * must change together. Decode reports bad content by throwing, while WriteFile, RemoveSaves and
 * Reject turn failures into a logged SaveOutcome.
 */
#include "game/persistence/LoadSave.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/entities/Card.h"
#include "game/entities/UnitModel.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/persistence/NrbfFormatError.h"
#include "game/persistence/NrbfList.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"
#include "game/world/GoFabric.h"

namespace {
// The game's library as the save files name it. Every build must read the files of the builds
// before it: never change it.
const std::string Library = "HeroBase, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// These names stand in the files and are compared on reading, so a changed spelling would make
// existing saves fail the check.
const std::string SavePlayerClass = "LoadSave+SavePlayer";
const std::string SaveItemClass = "LoadSave+SaveItem";
const std::string SaveCardClass = "LoadSave+SaveCard";
const std::string SaveSkinClass = "LoadSave+SaveSkin";
const std::string CardIdClass = "CardId";

const NrbfTypeInfo Int32Field = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
const NrbfTypeInfo BooleanField = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean);

NrbfObjectPtr Record(const std::string& className) { return NrbfObject::MakeClass(className, Library); }

NrbfObjectPtr ItemRecord(const LoadSave::SaveItem& item) {
    NrbfObjectPtr record = Record(SaveItemClass);
    // Decode asks for these members by the same names. The braces in std::int32_t{...} refuse a
    // narrowing conversion at compile time, so a field widened later cannot be cut short
    // unnoticed.
    record->Add("saveId", NrbfTypeInfo::String(), item.saveId)
        .Add("stack", Int32Field, std::int32_t{item.stack})
        .Add("order", Int32Field, std::int32_t{item.order})
        .Add("equipped", BooleanField, item.equipped);
    return record;
}

// An enumeration is a value type of one member, `value__`, written inline.
NrbfObjectPtr CardRecord(const LoadSave::SaveCard& card) {
    NrbfObjectPtr id = NrbfObject::MakeClass(CardIdClass, Library, true);
    // The card is stored as its enumeration number, so renumbering CardId would turn saved cards
    // into different ones.
    id->Add("value__", Int32Field, static_cast<std::int32_t>(card.id));
    NrbfObjectPtr record = Record(SaveCardClass);
    record->Add("id", NrbfTypeInfo::Class(CardIdClass, Library), id).Add("count", Int32Field, std::int32_t{card.count});
    return record;
}

NrbfObjectPtr SkinRecord(const LoadSave::SaveSkin& skin) {
    NrbfObjectPtr record = Record(SaveSkinClass);
    record->Add("name", NrbfTypeInfo::String(), skin.name)
        .Add("count", Int32Field, std::int32_t{skin.count})
        .Add("isEquip", BooleanField, skin.isEquip);
    return record;
}

// Builds one element per record with `make`, in the order of the records, so the order of items
// and cards survives in the file.
template <class T, class F>
NrbfObjectPtr ListOf(const std::string& elementClass, const std::vector<T>& records, F&& make) {
    std::vector<NrbfObjectPtr> elements;
    for (const T& record : records) elements.push_back(make(record));
    return NrbfList::Make(elementClass, Library, std::move(elements));
}

void ExpectClass(const NrbfObject& object, const std::string& className) {
    // The kind is checked as well as the name, because an array is no class record; one without a
    // class name is reported as "an array".
    if (object.kind != NrbfObject::Kind::Class || object.className != className)
        throw NrbfFormatError("expected " + className + ", found " + (object.className.empty() ? "an array" : object.className));
}

// The elements of a list member; a null list reads as empty, null entries are left out.
std::vector<NrbfObjectPtr> ListMember(const NrbfObject& owner, const char* member, const std::string& elementClass) {
    std::vector<NrbfObjectPtr> elements;
    if (const NrbfObjectPtr list = owner.Object(member))
        for (NrbfObjectPtr& element : NrbfList::Elements(*list, elementClass))
            if (element) elements.push_back(std::move(element));
    return elements;
}

CardId CardIdOf(const NrbfObject& card) {
    const NrbfObjectPtr id = card.Object("id");
    // Undoes CardRecord, where the number sits one level down in its own object. A card lacking
    // that object ends the whole Decode instead of being left out.
    if (!id) throw NrbfFormatError("a card without an id");
    ExpectClass(*id, CardIdClass);
    return static_cast<CardId>(id->Int32("value__"));
}
}  // namespace

// The data's name is the key that SavePlayer::Load later hands to CreateItem, so renaming the data
// cuts the link to saved items. An item without data gets an empty name.
LoadSave::SaveItem::SaveItem(const Item& item)
    : saveId(item.Data() ? item.Data()->name : std::string()), stack(item.stack), order(item.order), equipped(item.Equipped()) {}

LoadSave::SaveCard::SaveCard(const Card& card) : id(card.Id), count(card.count) {}

void LoadSave::SavePlayer::Save(const UnitModel& unitModel) {
    // Clearing first makes the records mirror the unit even when this object was filled before.
    // The unit must have both an inventory and a deck, as they are used without a check.
    inventory.clear();
    cards.clear();
    for (const auto& item : unitModel.inventory->items) inventory.emplace_back(*item);
    // The deck's own order: the order its cards were first added.
    const Deck& deck = *unitModel.deck;
    // Walks ids because cardMap is only the lookup; an id without an entry there is skipped.
    for (CardId id : deck.ids)
        if (auto card = deck.cardMap.find(id); card != deck.cardMap.end()) cards.emplace_back(card->second);
}

void LoadSave::SavePlayer::Load(UnitModel& unit) const {
    unit.inventory->clearItems();
    Deck& deck = *unit.deck;
    // The map and the id list describe the same cards and must be emptied together, or Save would
    // walk ids that belong to the previous deck.
    deck.cardMap.clear();
    deck.ids.clear();
    deck.AddCard(CardId::Empty, 1);
    GoFabric* fabric = GoFabric::Instance();
    // A count below 1 is no piece at all; merged into an entry of the same kind it would take
    // pieces the player holds.
    for (const SaveItem& saved : inventory) {
        // A stack of 0 or -3 is logged and skipped, and loading goes on with the next item.
        if (saved.stack < 1) {
            Log::Warning(fmt::format("{}: {} with {} pieces is left out", FILE_NAME, saved.saveId, saved.stack));
            continue;
        }
        // When CreateItem yields nothing for a saved name, that item is dropped and the rest still
        // load.
        if (auto item = fabric->CreateItem(saved.saveId, saved.stack, saved.order, saved.equipped)) unit.inventory->addItem(item);
    }
    for (const SaveCard& card : cards) {
        if (card.count < 1) {
            Log::Warning(fmt::format("{}: card {} with count {} is left out", FILE_NAME, static_cast<int>(card.id), card.count));
            continue;
        }
        deck.AddCard(card.id, card.count);
    }
}

std::filesystem::path LoadSave::GetFilePath() { return GetFilePath(FILE_NAME); }

std::filesystem::path LoadSave::GetFilePath(const std::string& fileName) { return DataFolder::Path() / fileName; }

SaveOutcome LoadSave::Save(const UnitModel& unit) {
    SavePlayer player;
    player.Save(unit);
    return SaveObject(player, FILE_NAME);
}

SaveOutcome LoadSave::Load(UnitModel& unit) {
    SavePlayer player;
    // Decoding fills a local SavePlayer, and the unit is changed only after success. A file that
    // fails halfway therefore leaves the unit's items and cards as they were.
    const SaveOutcome outcome = ReadFile(GetFilePath(), [&player](const std::string& bytes) { Decode(bytes, player); });
    if (outcome) player.Load(unit);
    return outcome;
}

SaveOutcome LoadSave::RemoveSaves() { return RemoveSaves(FILE_NAME); }

SaveOutcome LoadSave::RemoveSaves(const std::string& fileName) {
    try {
        // A file that was not there is reported as Missing, apart from a failure, and is not
        // logged as an error.
        return Files::Remove(GetFilePath(fileName)) == Files::Removal::Removed ? SaveOutcome::Done() : SaveOutcome::Missing();
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return SaveOutcome::Failed(e.what());
    }
}

std::string LoadSave::Encode(const SavePlayer& player) {
    NrbfObjectPtr root = Record(SavePlayerClass);
    root->Add("inventory", NrbfList::Type(SaveItemClass, Library), ListOf(SaveItemClass, player.inventory, ItemRecord))
        .Add("cards", NrbfList::Type(SaveCardClass, Library), ListOf(SaveCardClass, player.cards, CardRecord));
    return NrbfWriter::Write(root);
}

// The skin list is itself the root of its file, with no enclosing record as the player's lists
// have.
std::string LoadSave::Encode(const std::vector<SaveSkin>& skins) { return NrbfWriter::Write(ListOf(SaveSkinClass, skins, SkinRecord)); }

void LoadSave::Decode(const std::string& bytes, SavePlayer& out) {
    const NrbfObjectPtr root = NrbfReader::Read(bytes);
    ExpectClass(*root, SavePlayerClass);
    // The output is reset only once the root has proved to be a player record, so a file of
    // another kind leaves it untouched. An error in a later element leaves it partly filled.
    out = SavePlayer();
    for (const NrbfObjectPtr& item : ListMember(*root, "inventory", SaveItemClass))
        out.inventory.emplace_back(item->String("saveId"), item->Int32("stack"), item->Int32("order"), item->Boolean("equipped"));
    for (const NrbfObjectPtr& card : ListMember(*root, "cards", SaveCardClass)) out.cards.emplace_back(CardIdOf(*card), card->Int32("count"));
}

void LoadSave::Decode(const std::string& bytes, std::vector<SaveSkin>& out) {
    const NrbfObjectPtr root = NrbfReader::Read(bytes);
    out.clear();
    // With no owning record, ListMember cannot be used, so null entries are left out here.
    for (NrbfObjectPtr& skin : NrbfList::Elements(*root, SaveSkinClass))
        if (skin) out.emplace_back(skin->String("name"), skin->Int32("count"), skin->Boolean("isEquip"));
}

SaveOutcome LoadSave::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    try {
        // The failure message below promises that the old file stays, which holds only as long as
        // the write replaces the file in one step.
        Files::WriteAtomic(path, bytes);
        return SaveOutcome::Done();
    } catch (const std::exception& e) {
        const std::string message = "cannot save " + path.filename().string() + " (the old file stays): " + e.what();
        Log::Error(message);
        return SaveOutcome::Failed(message);
    }
}

SaveOutcome LoadSave::Reject(const std::filesystem::path& path, const std::exception& e) {
    // Keep what the player had: the next save would otherwise replace it for good.
    std::string message = path.filename().string() + " could not be read: " + e.what();
    // Moving the file can fail too. Its own try keeps that second error from hiding the first:
    // both end up in one message, and the outcome is Failed either way.
    try {
        message += "; kept aside as " + Files::KeepAside(path).string();
    } catch (const std::exception& moveError) {
        message += std::string("; it could not be kept aside either: ") + moveError.what();
    }
    Log::Error(message);
    return SaveOutcome::Failed(message);
}

#pragma once
// The two save files of the data folder: "inventory.dat" (the hero's inventory and card deck)
// and "Skins.dat" (the skins). Each holds one message of the binary object format, with the
// record classes below, so that files written by any build of the game stay readable.
//
// Writes replace the whole file at once (a temporary file in the same folder, flushed and
// renamed over the old one): a crash in the middle of a save leaves the previous save intact.
// A file that cannot be read (its content rejected, or not a regular file, or larger than a save
// may be) is logged as an error, moved aside to "<name>.unreadable" so the next save cannot
// destroy it, and the game goes on as for a missing file.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "game/entities/CardId.h"
#include "game/persistence/SaveOutcome.h"

class Card;
class Item;
class UnitModel;

class LoadSave {
public:
    static constexpr const char* FILE_NAME = "inventory.dat";
    static constexpr const char* SkinsFileName = "Skins.dat";

    // One inventory entry: the asset name of its definition, its pieces, grid position and flag.
    class SaveItem {
    public:
        SaveItem() = default;
        explicit SaveItem(const Item& item);
        SaveItem(std::string itemSaveId, int pieces, int gridOrder, bool isEquipped)
            : saveId(std::move(itemSaveId)), stack(pieces), order(gridOrder), equipped(isEquipped) {}
        bool operator==(const SaveItem&) const = default;

        std::string saveId;
        int stack = 0;
        int order = -1;
        bool equipped = false;
    };

    class SaveCard {
    public:
        SaveCard() = default;
        explicit SaveCard(const Card& card);
        SaveCard(CardId cardId, int cardCount) : id(cardId), count(cardCount) {}
        bool operator==(const SaveCard&) const = default;

        CardId id = CardId::Empty;
        int count = 0;
    };

    // One skin of the skin service. (Made from the skin's name, count and flag; the skin type
    // itself arrives with the skin service.)
    class SaveSkin {
    public:
        SaveSkin() = default;
        SaveSkin(std::string skinName, int skinCount, bool equipped) : name(std::move(skinName)), count(skinCount), isEquip(equipped) {}
        bool operator==(const SaveSkin&) const = default;

        std::string name;
        int count = 0;
        bool isEquip = false;
    };

    // The root of "inventory.dat".
    class SavePlayer {
    public:
        // One SaveItem per inventory entry in list order, then one SaveCard per card in the
        // order the deck first got them.
        void Save(const UnitModel& unitModel);
        // Replaces the unit's inventory and deck by the saved ones: items whose definition no
        // longer exists are dropped, stackable entries merge (up to the largest count), equipped
        // flags are restored without notifications (the actor re-applies them at its first
        // frame). Entries and cards with no pieces (a count below 1) are left out with a warning.
        void Load(UnitModel& unit) const;
        bool operator==(const SavePlayer&) const = default;

        std::vector<SaveItem> inventory;
        std::vector<SaveCard> cards;
    };

    // The path of "inventory.dat" / of any file name, in the data folder.
    static std::filesystem::path GetFilePath();
    static std::filesystem::path GetFilePath(const std::string& fileName);

    // Writes "inventory.dat" from the unit. Failed (the error logged, the old file kept) when the
    // file cannot be written.
    static SaveOutcome Save(const UnitModel& unit);
    // Fills the unit from "inventory.dat": Done when a save was applied, Missing without one,
    // Failed when it could not be read (logged, kept aside, the unit unchanged).
    static SaveOutcome Load(UnitModel& unit);

    // Any record the format knows (SavePlayer, std::vector<SaveSkin>) as one message.
    template <class T>
    static SaveOutcome SaveObject(const T& obj, const std::string& fileName) {
        return WriteFile(GetFilePath(fileName), Encode(obj));
    }
    // Nothing when the file is missing or its content is rejected (which is logged and the file
    // kept aside).
    template <class T>
    static std::optional<T> LoadObject(const std::string& fileName) {
        std::optional<T> result;
        ReadFile(GetFilePath(fileName), [&result](const std::string& bytes) {
            T value;
            Decode(bytes, value);
            result = std::move(value);
        });
        return result;
    }

    // Deletes "inventory.dat" / that file if it exists: Done when one was deleted, Missing when
    // there was none, Failed (and logged) when it could not be deleted.
    static SaveOutcome RemoveSaves();
    static SaveOutcome RemoveSaves(const std::string& fileName);

    // The message bytes of each record kind, and back. Decode throws Nrbf::FormatError for any
    // content that is not such a message.
    static std::string Encode(const SavePlayer& player);
    static std::string Encode(const std::vector<SaveSkin>& skins);
    static void Decode(const std::string& bytes, SavePlayer& out);
    static void Decode(const std::string& bytes, std::vector<SaveSkin>& out);

private:
    static SaveOutcome WriteFile(const std::filesystem::path& path, const std::string& bytes);
    // Reads the file and hands its bytes to `decode`; a missing file does nothing; a file that
    // cannot be read or decoded is logged and moved aside.
    template <class F>
    static SaveOutcome ReadFile(const std::filesystem::path& path, F&& decode) {
        try {
            const std::optional<std::string> bytes = Files::ReadIfPresent(path, Files::Kind::Save);
            if (!bytes) return SaveOutcome::Missing();
            decode(*bytes);
            return SaveOutcome::Done();
        } catch (const std::exception& e) {
            return Reject(path, e);
        }
    }
    static SaveOutcome Reject(const std::filesystem::path& path, const std::exception& e);
};

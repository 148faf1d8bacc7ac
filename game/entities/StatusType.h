#pragma once
// The enumerations of the stat model: which stat a modifier affects, how it combines, and which
// kind of timed effect it belongs to. Values are stored in definitions and saves; never renumber.

#include <string>

namespace VexCore {

enum class StatusType {
    none = 0,
    team = 1,
    hp = 2,
    def = 3,
    dmg = 4,
    spd = 5,
    atk_spd = 6,
    atk_dst = 7,
    viewdst = 8,
    knock = 9,
    crit = 10,
    itemsize = 11,
    curhp = 12,
    dig = 13,
    maxSumn = 14,
    curSumn = 15,
    personsize = 16,
    recharge = 17,
};

enum class Operation {
    sum = 0,
    mult = 1,
    none = 2,
};

// The icon and the look-up key of a timed effect (poison, slowdown, speed buff, ...).
enum class StatusDataId {
    none = 0,
    dot_hp = 1,
    dot_slow = 2,
    buff_speed = 3,
    inversion_dot = 4,
};

// The enumerator's name ("hp", "atk_spd"); a value outside the enumeration reads as its number.
inline std::string StatusTypeName(StatusType type) {
    switch (type) {
        case StatusType::none: return "none";
        case StatusType::team: return "team";
        case StatusType::hp: return "hp";
        case StatusType::def: return "def";
        case StatusType::dmg: return "dmg";
        case StatusType::spd: return "spd";
        case StatusType::atk_spd: return "atk_spd";
        case StatusType::atk_dst: return "atk_dst";
        case StatusType::viewdst: return "viewdst";
        case StatusType::knock: return "knock";
        case StatusType::crit: return "crit";
        case StatusType::itemsize: return "itemsize";
        case StatusType::curhp: return "curhp";
        case StatusType::dig: return "dig";
        case StatusType::maxSumn: return "maxSumn";
        case StatusType::curSumn: return "curSumn";
        case StatusType::personsize: return "personsize";
        case StatusType::recharge: return "recharge";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace VexCore

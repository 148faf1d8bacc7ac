#pragma once
// Display texts of stats: the label of each stat type, the one-line text of a modifier, and the
// number format every stat text uses.

#include <string>

#include "game/entities/StatusType.h"

namespace VexCore {
class Status;
}

class Words {
public:
    // "Max health" for hp, ...; a type without a label reads as its enumerator name.
    static std::string GetTranslateType(VexCore::StatusType type);
    // "Damage: 11" for a sum modifier of 5 with upStep 2 at level 3, "Critical: 15%" for a mult
    // modifier of 0.15: the label, ": ", the amount with its level bonus.
    static std::string GetLabelString(const VexCore::Status& status);

    // A stat number in the general format: at most seven significant digits, no trailing zeros,
    // exponent form outside 1e-5 .. 1e7 ("15", "8.5", "0.15", "1E+07", "1E-05"). The decimal
    // separator is always '.': the desktop game writes numbers in the invariant form whatever the
    // system language is.
    static std::string FormatNumber(float number);
    // An amount as a modifier shows it: a mult amount as a percentage ("15%"), any other as is.
    static std::string FormatAmount(float amount, VexCore::Operation operation);
};

/*
 * Turns stat types, modifiers and amounts into display text. GetLabelString joins the label from
 * GetTranslateType with the amount from FormatAmount, which scales a mult amount to a percentage
 * and leaves the digits to FormatNumber. The functions share no state.
 */
#include "game/frame/Words.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "game/entities/Status.h"

using VexCore::Operation;
using VexCore::StatusType;

std::string Words::GetTranslateType(StatusType type) {
    switch (type) {
        case StatusType::team: return "Team";
        case StatusType::hp: return "Max health";
        case StatusType::def: return "Defense";
        case StatusType::dmg: return "Damage";
        case StatusType::spd: return "Move speed";
        case StatusType::atk_spd: return "Attack speed";
        case StatusType::atk_dst: return "Attack range";
        case StatusType::viewdst: return "View range";
        case StatusType::knock: return "Knock";
        case StatusType::crit: return "Critical";
        case StatusType::itemsize: return "Item size";
        case StatusType::curhp: return "Health";
        case StatusType::dig: return "Dig";
        case StatusType::maxSumn: return "Max summons";
        case StatusType::curSumn: return "Summons";
        case StatusType::personsize: return "Person size";
        default: return VexCore::StatusTypeName(type);
    }
}

std::string Words::GetLabelString(const VexCore::Status& status) {
    return GetTranslateType(status.type) + ": " + FormatAmount(status.Value(), status.operation);
}

std::string Words::FormatNumber(float number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";  // no "-0"
    // %G rules: exponent form when the decimal exponent is below -4 or at least the precision.
    char buffer[32];  // room for any float in this form
    // Seven digits hide float noise: 0.15f * 100 comes out as about 15.000001 and is written as
    // "15". to_chars ignores the locale, so the separator stays a point.
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(number), std::chars_format::general, 7);
    std::string text(buffer, written.ptr);
    // to_chars writes the exponent in lower case, so 1e+07 becomes 1E+07 here; digits and signs
    // are unchanged.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Words::FormatAmount(float amount, Operation operation) {
    // A mult amount is a fraction, so 0.5 reads as "50%".
    if (operation == Operation::mult) return FormatNumber(amount * 100) + "%";
    return FormatNumber(amount);
}

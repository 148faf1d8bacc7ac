#pragma once
// An enumeration's values with their names, searched both ways: how stored data (definitions,
// saves) names enumerators. The tables are short, so a scan is all it takes.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <class E, std::size_t N>
class EnumNames {
public:
    using Entry = std::pair<E, std::string_view>;

    constexpr explicit EnumNames(std::array<Entry, N> entries) : _entries(entries) {}

    // "" for a value outside the table.
    constexpr std::string_view NameOf(E value) const {
        for (const auto& [v, name] : _entries)
            if (v == value) return name;
        return {};
    }
    // The name, or the number of a value outside the table.
    std::string NameOrNumber(E value) const {
        const std::string_view name = NameOf(value);
        return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
    }
    constexpr std::optional<E> ValueOf(std::string_view name) const {
        for (const auto& [v, n] : _entries)
            if (n == name) return v;
        return std::nullopt;
    }

private:
    std::array<Entry, N> _entries;
};

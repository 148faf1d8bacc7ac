#pragma once
// The fields a template may give a component, declared once per component type: each field's
// name, its kind and where it goes. Template cloning reads through the table; the same table
// lists a component's fields (to check a template, or to show them) and writes their values.
//
//   const FieldTable& Loot::Fields() const {
//       static const FieldTable table{Field::Of<&Loot::_speed>("speed")};
//       return table;
//   }
//
// A derived component's table starts with its base's one:
//   static const FieldTable table{Bullet::Fields(), {Field::Of<&Grenade::radius>("radius")}};
//
// A field is read when the template's object has it and it is not null; a missing field keeps the
// member's default. A value of the wrong type throws FieldError naming the field. The kind follows
// the member's type: bool, integers, floats, std::string, a list of strings, Vector2, Vector3,
// Color; an enumeration given with its names (by number or by name); a path below the clone's root
// for Ref<T> of a component, of a GameObject or of a Transform (or a GameObject* or Transform*).

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Component;

enum class FieldKind { Bool, Int, Float, Text, TextList, Vector2, Vector3, Color, Choice, Path, Sprite, Insets, List };

// The name of a kind, as the content check and the inspector show it ("float", "choice").
std::string_view FieldKindName(FieldKind kind);

class Field {
public:
    using Reader = void (*)(const Field& field, const nlohmann::json& value, Component& component, TemplateReader& reader);
    using Writer = void (*)(const Field& field, const Component& component, nlohmann::json& object);

    const char* name;
    FieldKind kind;
    std::span<const char* const> choices;  // a Choice's names, index = value
    Reader read;   // nullptr for a field that the component's ReadFields reads itself
    Writer write;  // nullptr for fields that are not written back (paths, fields with their own rule)

    // A member, or a member of a member (Of<&Selectable::_colors, &ColorBlock::normalColor>).
    template <auto... Members>
    static constexpr Field Of(const char* name);
    // An enumeration member, given by its number or by one of `choices` (index = value).
    template <auto... Members>
    static constexpr Field Of(const char* name, std::span<const char* const> choices);
    // A value handed to a public setter (which may clamp it or update what depends on it).
    template <auto Setter>
    static constexpr Field Set(const char* name);
    // A member read by its own rule: Rule(field, value, member, reader), which throws field.Error.
    template <auto Member, auto Rule>
    static constexpr Field With(const char* name, FieldKind kind, std::span<const char* const> choices = {});
    // A field that the component's own ReadFields reads (after the table); listed, not read here.
    static constexpr Field Listed(const char* name, FieldKind kind, std::span<const char* const> choices = {}) {
        return {name, kind, choices, nullptr, nullptr};
    }

    // The value as a T; a value of another type throws naming the field.
    template <class T>
    T ValueAs(const nlohmann::json& value) const;
    // A FieldError "field "<name>": <what>".
    FieldError Error(std::string_view what) const;
};

template <class T>
T Field::ValueAs(const nlohmann::json& value) const {
    try {
        return value.get<T>();
    } catch (const std::exception& e) {
        throw Error(e.what());
    }
}

class FieldTable {
public:
    FieldTable() = default;
    FieldTable(std::initializer_list<Field> fields) : _fields(fields) {}
    FieldTable(const FieldTable& base, std::initializer_list<Field> fields);

    // Every field, the base's first.
    std::span<const Field> All() const { return _fields; }
    // nullptr when there is no field of that name.
    const Field* Find(std::string_view name) const;

    // Reads every field the object gives into the component, in the table's order.
    void Read(const nlohmann::json& object, Component& component, TemplateReader& reader) const;
    // Writes the component's values of every writable field into the object.
    void Write(const Component& component, nlohmann::json& object) const;

private:
    std::vector<Field> _fields;
};

// A rule for Field::With: a number greater than 0, else "must be positive".
void ReadPositive(const Field& field, const nlohmann::json& value, float& out, TemplateReader& reader);

namespace FieldDetail {
template <class T>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Owner = C;
    using Type = T;
};

template <class T>
struct SetterOf;
template <class C, class R, class A>
struct SetterOf<R (C::*)(A)> {
    using Owner = C;
    using Value = std::remove_cvref_t<A>;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_integral_v<T>) return FieldKind::Int;
    else if constexpr (std::is_floating_point_v<T>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::Text;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return FieldKind::TextList;
    else if constexpr (std::is_same_v<T, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<T, Color>) return FieldKind::Color;
    else if constexpr (IsRef<T>::value || std::is_pointer_v<T>) return FieldKind::Path;
    else static_assert(sizeof(T) == 0, "no field kind for this member type");
}

// The member that the chain of member pointers names in the component.
template <auto First, auto... Rest>
decltype(auto) MemberIn(auto& component) {
    using Owner = typename MemberOf<decltype(First)>::Owner;
    using Base = std::conditional_t<std::is_const_v<std::remove_reference_t<decltype(component)>>, const Owner, Owner>;
    auto& member = static_cast<Base&>(component).*First;
    if constexpr (sizeof...(Rest) == 0) return (member);
    else return MemberIn<Rest...>(member);
}

template <class T>
struct RefTarget;
template <class T>
struct RefTarget<Ref<T>> {
    using Type = T;
};

// The object at the path below the clone's root that the value gives.
GameObject& ObjectAt(const Field& field, const nlohmann::json& value, TemplateReader& reader);
// The component of type T of the object at that path.
template <class T>
T& ComponentAt(const Field& field, const nlohmann::json& value, TemplateReader& reader) {
    const std::string path = field.ValueAs<std::string>(value);
    try {
        return reader.ComponentAt<T>(path);
    } catch (const FieldError& e) {
        throw field.Error(e.what());
    }
}
// An enumeration's value, given as its number or as one of the field's names.
int ChoiceOf(const Field& field, const nlohmann::json& value);

template <class T>
void ReadValue(const Field& field, const nlohmann::json& value, T& out, TemplateReader& reader) {
    if constexpr (std::is_same_v<T, GameObject*> || std::is_same_v<T, Ref<GameObject>>) {
        out = &ObjectAt(field, value, reader);
    } else if constexpr (std::is_same_v<T, Transform*> || std::is_same_v<T, Ref<Transform>>) {
        out = &ObjectAt(field, value, reader).transform();
    } else if constexpr (IsRef<T>::value) {
        out = &ComponentAt<typename RefTarget<T>::Type>(field, value, reader);
    } else {
        out = field.ValueAs<T>(value);
    }
}

template <auto... Members>
void ReadMember(const Field& field, const nlohmann::json& value, Component& component, TemplateReader& reader) {
    auto& member = MemberIn<Members...>(component);
    using T = std::remove_reference_t<decltype(member)>;
    if constexpr (std::is_enum_v<T>) member = static_cast<T>(ChoiceOf(field, value));
    else ReadValue(field, value, member, reader);
}

template <auto... Members>
void WriteMember(const Field& field, const Component& component, nlohmann::json& object) {
    const auto& member = MemberIn<Members...>(component);
    using T = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_enum_v<T>) object[field.name] = field.choices[static_cast<std::size_t>(member)];
    else object[field.name] = member;
}

template <auto Setter>
void ReadSetter(const Field& field, const nlohmann::json& value, Component& component, TemplateReader& reader) {
    using S = SetterOf<decltype(Setter)>;
    typename S::Value read{};
    ReadValue(field, value, read, reader);
    (static_cast<typename S::Owner&>(component).*Setter)(std::move(read));
}

template <auto Member, auto Rule>
void ReadWithRule(const Field& field, const nlohmann::json& value, Component& component, TemplateReader& reader) {
    Rule(field, value, MemberIn<Member>(component), reader);
}

template <auto First, auto... Rest>
constexpr auto LastMemberType() {
    if constexpr (sizeof...(Rest) == 0) return std::type_identity<typename MemberOf<decltype(First)>::Type>{};
    else return LastMemberType<Rest...>();
}
}  // namespace FieldDetail

template <auto... Members>
constexpr Field Field::Of(const char* name) {
    using T = typename decltype(FieldDetail::LastMemberType<Members...>())::type;
    static_assert(!std::is_enum_v<T>, "an enumeration field needs its names");
    constexpr FieldKind kind = FieldDetail::KindOf<T>();
    if constexpr (kind == FieldKind::Path) return {name, kind, {}, &FieldDetail::ReadMember<Members...>, nullptr};
    else return {name, kind, {}, &FieldDetail::ReadMember<Members...>, &FieldDetail::WriteMember<Members...>};
}

template <auto... Members>
constexpr Field Field::Of(const char* name, std::span<const char* const> choices) {
    using T = typename decltype(FieldDetail::LastMemberType<Members...>())::type;
    static_assert(std::is_enum_v<T>, "only an enumeration field has names");
    return {name, FieldKind::Choice, choices, &FieldDetail::ReadMember<Members...>, &FieldDetail::WriteMember<Members...>};
}

template <auto Setter>
constexpr Field Field::Set(const char* name) {
    return {name, FieldDetail::KindOf<typename FieldDetail::SetterOf<decltype(Setter)>::Value>(), {},
            &FieldDetail::ReadSetter<Setter>, nullptr};
}

template <auto Member, auto Rule>
constexpr Field Field::With(const char* name, FieldKind kind, std::span<const char* const> choices) {
    return {name, kind, choices, &FieldDetail::ReadWithRule<Member, Rule>, nullptr};
}

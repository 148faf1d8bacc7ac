#include "game/persistence/NrbfObject.h"

#include <gtest/gtest.h>

namespace {

// The object `object` holds: its one member or its one element.
const NrbfObject* Next(const NrbfObject& object) {
    const NrbfValue* value = nullptr;
    if (!object.members.empty()) value = &object.members.front().value;
    if (!object.elements.empty()) value = &object.elements.front();
    const NrbfObjectPtr* next = value ? std::get_if<NrbfObjectPtr>(value) : nullptr;
    return next ? next->get() : nullptr;
}

// A message may chain objects as deep as it likes; releasing the chain must not take a stack
// frame per link. Classes and arrays alternate, so both ways of holding an object are walked.
TEST(NrbfObjectTest, AChainOfAQuarterMillionIsReleasedWithoutRecursionAndSharedPartsStay) {
    constexpr int ChainLength = 250'000;
    constexpr int KeptAt = ChainLength / 2;
    NrbfObjectPtr head = NrbfObject::MakeClass("N", "L");
    NrbfObjectPtr kept;
    NrbfObject* tail = head.get();
    for (int i = 1; i < ChainLength; ++i) {
        NrbfObjectPtr next = i % 2 ? NrbfObject::MakeArray(NrbfTypeInfo{}, {}) : NrbfObject::MakeClass("N", "L");
        if (tail->kind == NrbfObject::Kind::Array)
            tail->elements.emplace_back(next);
        else
            tail->Add("next", NrbfTypeInfo{}, next);
        if (i == KeptAt) kept = next;
        tail = next.get();
    }
    head.reset();

    // The part another owner holds is whole, to its end.
    int length = 0;
    for (const NrbfObject* link = kept.get(); link; link = Next(*link)) ++length;
    EXPECT_EQ(length, ChainLength - KeptAt);
    kept.reset();
}

}  // namespace

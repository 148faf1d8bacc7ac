/*
 * Turns chained building calls into edits of one SequenceCore. Each call locks the handle first,
 * so on an ended sequence it changes nothing and still returns itself for the next call. Placement
 * rests on two values the line keeps: its length for what is appended, and the start of the tween
 * placed last for what is joined.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <utility>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    // The handle holds only a weak pointer, so the core needs another owner before this function
    // returns.
    TweenManager::Require().Add(core);
    return Sequence(core);
}

std::shared_ptr<SequenceCore> Sequence::LockLine() const {
    // Only Create makes a sequence handle with a tween behind it, and that tween is a line.
    return std::static_pointer_cast<SequenceCore>(Lock());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto line = LockLine()) {
        // Checked before the tween's handle, so a started sequence throws even when that handle is
        // empty or ended.
        line->CheckChangeable();
        if (auto core = tween.Lock()) line->AddTween(line->Length(), core);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto line = LockLine()) {
        line->CheckChangeable();
        if (seconds > 0) line->ExtendTo(line->Length() + seconds);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto line = LockLine()) {
        line->CheckChangeable();
        if (auto core = tween.Lock()) line->AddTween(line->LastStart(), core);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto line = LockLine()) {
        line->CheckChangeable();
        if (auto core = tween.Lock()) line->AddTween(at, core);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto line = LockLine()) line->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto line = LockLine()) line->AddCallback(line->Length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto line = LockLine()) line->AddCallback(at, std::move(callback));
    return *this;
}

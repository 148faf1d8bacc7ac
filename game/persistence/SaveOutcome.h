#pragma once
// What a read, a write or a removal of a save file did on disk, so that whoever asked (the
// console, the debug panel) can say exactly that.

#include <string>

struct SaveOutcome {
    enum class Status {
        Done,     // written, read and applied, or removed
        Missing,  // there was no such file
        Failed,   // see `message`
    };

    static SaveOutcome Done() { return {Status::Done, {}}; }
    static SaveOutcome Missing() { return {Status::Missing, {}}; }
    static SaveOutcome Failed(std::string message) { return {Status::Failed, std::move(message)}; }

    explicit operator bool() const { return status == Status::Done; }

    Status status = Status::Done;
    // For Failed: which file and why; a rejected file also says where it was kept.
    std::string message;
};

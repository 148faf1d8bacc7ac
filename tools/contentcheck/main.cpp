// herobase_content_check [DATA_FOLDER]: loads every definition, template and sprite and prints
// each fault with its file and field, then the constant handles still unbound (allowed for the
// zones still to come). Exits with 1 when there is a fault.

#include <fmt/format.h>

#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "tools/contentcheck/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: herobase_content_check [DATA_FOLDER]\n");
        return 2;
    }
    Log::SetEcho(false);
    try {
        const std::filesystem::path data = argc == 2 ? std::filesystem::path(argv[1]) : Resources::DataFolder();
        const ContentReport report = CheckContent(data);
        for (const ContentProblem& p : report.errors) std::puts(("error: " + p.Text()).c_str());
        std::puts(fmt::format("unbound item handles ({}): {}", report.unboundItemHandles.size(),
                              fmt::join(report.unboundItemHandles, " ")).c_str());
        std::puts(fmt::format("unbound actor handles ({}): {}", report.unboundPersonHandles.size(),
                              fmt::join(report.unboundPersonHandles, " ")).c_str());
        std::puts(fmt::format("content check of {}: {} items, {} actors, {} faults", data.string(), report.items,
                              report.persons, report.errors.size()).c_str());
        return report.Ok() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herobase_content_check: %s\n", e.what());
        return 1;
    }
}

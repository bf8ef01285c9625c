#include "cli/CustomCheck.h"

#include "core/CustomUnitFile.h"
#include "core/CustomUnitLayout.h"
#include "core/NumberText.h"
#include "core/TextFile.h"

namespace customcheck {

int Run(const std::string& path, std::ostream& err) {
    const auto text = customfile::ReadText(path, textfile::WhenMissing::Leave);
    if (!text) {
        err << customfile::kFileName << ": the file cannot be read\n";
        return 1;
    }
    const customfile::Layout layout = customfile::Scan(*text);
    for (const auto& problem : layout.problems) {
        err << customfile::kFileName << ':' << numtext::FormatInt(problem.line) << ": " << problem.reason << '\n';
    }
    err.flush();
    return layout.problems.empty() ? 0 : 1;
}

}  // namespace customcheck

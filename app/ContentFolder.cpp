#include "app/ContentFolder.h"
#include "SourceDir.h"

#include <system_error>

namespace gorran {
namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "resources", ec);
}

// Where this program's file is, so that an installed copy finds the content installed with
// it wherever the prefix was; empty when the system does not say.
fs::path ProgramFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

fs::path Absolute(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? p : abs;
}

}  // namespace

std::optional<ContentFolder> FindContent(const std::string& asked, std::string& problem) {
    if (!asked.empty()) {
        const fs::path folder = Absolute(asked);
        if (HoldsContent(folder)) return ContentFolder{folder};
        problem = "--content " + asked + ": no content there (" + (folder / "resources").string() + " is not a folder)";
        return std::nullopt;
    }
    // GORRAN_INSTALLED_CONTENT: the install's content folder seen from its program folder.
    const fs::path program = ProgramFolder();
    const fs::path installed = program.empty() ? fs::path() : Absolute(program / GORRAN_INSTALLED_CONTENT);
    if (!installed.empty() && HoldsContent(installed)) return ContentFolder{installed};
    const fs::path source = fs::path(GORRAN_SOURCE_DIR) / "content";
    if (HoldsContent(source)) return ContentFolder{source};
    problem = "no content found: neither " + (installed.empty() ? std::string("an installed copy") : installed.string()) +
              " nor " + source.string() + " holds resources/; name the content folder with --content DIR";
    return std::nullopt;
}

}  // namespace gorran

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gorran {

// The folder the game reads its content from: resources/ (the data assets, loaded by path)
// and, where the build has them, sdk.json and streaming/ (the packaged assets).
struct ContentFolder {
    std::filesystem::path folder;
    [[nodiscard]] std::filesystem::path resources() const { return folder / "resources"; }
    [[nodiscard]] std::filesystem::path streaming() const { return folder / "streaming"; }
};

// `asked` (from --content) when it is not empty; else the installed content beside the
// executable (<prefix>/share/gorran/content for <prefix>/bin/gorran), else the source tree's
// content/. A folder counts only when it holds resources/. Null, with the reason in `problem`,
// when there is none.
[[nodiscard]] std::optional<ContentFolder> FindContent(const std::string& asked, std::string& problem);

}  // namespace gorran

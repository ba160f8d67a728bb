#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Registry.h"
#include "engine/util/Json.h"
#include "engine/util/JsonReader.h"

namespace Lanekit::Core {

// Records stored as JSON text in the preference store, one key each: the record's fields as
// the keys of a compact object, in the order the record declares them. T is a record with a
// parameterless constructor, to_json over nlohmann::ordered_json (which keeps that order) and
// from_json over eng::Json written with the one data-file reader.
class PreferenceUtils {
public:
    // The stored record; a new T when the key is absent (nothing is written). A stored text
    // that is not such a record reads as a new T too, with an error line naming the key; the
    // text itself stays as it is until the next Write.
    template <class T>
    [[nodiscard]] static T Read(std::string_view key) {
        T data{};
        if (!eng::PlayerPrefs::HasKey(key)) return data;
        std::string error;
        if (std::optional<eng::Json> j = eng::ParseJson(eng::PlayerPrefs::GetString(key), &error)) {
            try {
                from_json(*j, data);
                return data;
            } catch (const std::exception& e) {
                error = eng::json::Describe(e);
            }
        }
        ReportUnreadable(key, eng::ShortTypeName(typeid(T)), error);
        return T{};
    }

    template <class T>
    static void Write(std::string_view key, const T& data) {
        nlohmann::ordered_json j;
        to_json(j, data);
        eng::PlayerPrefs::SetString(key, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    static void Clear(std::string_view key) { eng::PlayerPrefs::DeleteKey(key); }

private:
    static void ReportUnreadable(std::string_view key, const std::string& type, const std::string& why);
};

}  // namespace Lanekit::Core

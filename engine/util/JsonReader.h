#pragma once
#include <array>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/util/Json.h"

// The one reader of the program's data files (data assets, skeletons, the services' settings,
// stored records). Types are strict: a number where a text is due, a fraction or a boolean
// where an integer is due, an integer past the range of its field all throw, and every error
// names its field as a JSON pointer. ErrorLine() turns what a read threw into the one error
// line, "<file>: <pointer>: <what is wrong>".
//
//   void from_json(const eng::Json& j, Wave& w) {
//       eng::json::Reader r(j);
//       r.Required("enemies", w.enemies)("delay", w.delay);  // a missing "delay" keeps its default
//       r.Finish();                                           // any other field is an error
//   }
namespace eng::json {

[[noreturn]] void FailType(const Json& at, std::string_view expected);
[[noreturn]] void FailValue(const Json& at, const std::string& what);

// "<pointer>: <what is wrong>" for an error a read threw; the pointer is left out when the
// error does not name a place (a check of the whole record).
[[nodiscard]] std::string Describe(const std::exception& e);
// The one error line of a data file: "<file>: <pointer>: <what is wrong>".
[[nodiscard]] std::string ErrorLine(std::string_view file, const std::exception& e);

// How a value of type T is read, for the types of a higher library that have no from_json of
// their own (an enum by its names, a reference by resource path): specialise with
//   template <> struct ValueReader<T> { static void Read(const Json& j, T& out); };
template <class T>
struct ValueReader;

template <class T>
concept HasValueReader = requires(const Json& j, T& out) { ValueReader<T>::Read(j, out); };

void Read(const Json& j, int& out);
void Read(const Json& j, bool& out);
void Read(const Json& j, float& out);
void Read(const Json& j, double& out);
void Read(const Json& j, std::string& out);
// A value kept as written (a remote configuration value, a record read later).
void Read(const Json& j, Json& out);

// A text that must be one of `allowed`.
void ReadOneOf(const Json& j, std::string& out, std::initializer_list<std::string_view> allowed);

template <HasValueReader T>
void Read(const Json& j, T& out) {
    ValueReader<T>::Read(j, out);
}

template <class T>
void Read(const Json& j, std::vector<T>& out);
template <class T, size_t N>
void Read(const Json& j, std::array<T, N>& out);

// A record: its own from_json.
template <class T>
    requires(std::is_class_v<T> && !HasValueReader<T> && requires(const Json& json, T& t) { from_json(json, t); })
void Read(const Json& j, T& out) {
    from_json(j, out);
}

template <class T>
void Read(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) FailType(j, "an array");
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i) Read(j[i], items[i]);
    out = std::move(items);
}

template <class T, size_t N>
void Read(const Json& j, std::array<T, N>& out) {
    if (!j.is_array()) FailType(j, "an array");
    if (j.size() != N) FailValue(j, "expected " + std::to_string(N) + " entries, found " + std::to_string(j.size()));
    for (size_t i = 0; i < N; ++i) Read(j[i], out[i]);
}

// Reads the fields of one JSON object and rejects fields that no one claimed, so that a
// misspelt field fails loudly instead of silently keeping its default.
class Reader {
public:
    explicit Reader(const Json& j);

    // An optional field: absent or null keeps what `out` holds.
    template <class T>
    Reader& operator()(const char* key, T& out) {
        if (const Json* v = Claim(key)) Read(*v, out);
        return *this;
    }
    // A field the record cannot do without: absent or null is an error naming it, raised by
    // Finish() so that a wrong field or an unknown one is named first.
    template <class T>
    Reader& Required(const char* key, T& out) {
        if (const Json* v = Claim(key)) Read(*v, out);
        else missing_.push_back(key);
        return *this;
    }
    // A required number that must lie within [min, max].
    template <class T>
        requires std::is_arithmetic_v<T>
    Reader& Required(const char* key, T& out, T min, T max) {
        if (const Json* v = Claim(key)) ReadWithin(*v, out, min, max);
        else missing_.push_back(key);
        return *this;
    }
    // An optional number that must lie within [min, max].
    template <class T>
        requires std::is_arithmetic_v<T>
    Reader& InRange(const char* key, T& out, T min, T max) {
        if (const Json* v = Claim(key)) ReadWithin(*v, out, min, max);
        return *this;
    }
    // An optional text that must be one of `allowed`.
    Reader& OneOf(const char* key, std::string& out, std::initializer_list<std::string_view> allowed);
    // A field the caller reads by its own rule: the field's value, or null when absent or null.
    [[nodiscard]] const Json* Field(const char* key) { return Claim(key); }
    // A field accepted for compatibility but not stored.
    Reader& Ignore(const char* key) {
        claimed_.push_back(key);
        return *this;
    }
    [[nodiscard]] bool Has(const char* key) const;
    // Refuses a field that no one claimed, then a required field that is absent.
    void Finish() const;

private:
    template <class T>
    static void ReadWithin(const Json& v, T& out, T min, T max) {
        T read{};
        Read(v, read);
        if (!(read >= min && read <= max)) OutOfRange(v, static_cast<double>(min), static_cast<double>(max));
        out = read;
    }
    const Json* Claim(const char* key);
    [[noreturn]] static void OutOfRange(const Json& at, double min, double max);

    const Json& j_;
    std::vector<std::string_view> claimed_;
    std::vector<std::string_view> missing_;
};

}  // namespace eng::json

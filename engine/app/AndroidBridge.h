#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {

class AndroidBridge;
class AndroidJavaObject;

// A Java-side failure (an exception thrown by the called method, a null object, a wrong type).
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct AndroidHandle;
struct AndroidBridgeLog;
}  // namespace detail

// A reference to a Java object. There is no Java here: the bridge records every call in its log
// and answers with the values configured for the class and member. Copies share one
// reference, released (and logged) when the last copy goes or on Dispose().
class AndroidJavaObject {
public:
    AndroidJavaObject() = default;  // null
    // "new className(args...)".
    template <class... Args>
    explicit AndroidJavaObject(std::string className, Args&&... args);

    [[nodiscard]] const std::string& className() const;
    // 0 for null; ids count up from 1 per engine.
    [[nodiscard]] int id() const;
    explicit operator bool() const { return handle_ != nullptr; }
    bool operator==(const AndroidJavaObject& o) const { return id() == o.id(); }

    // Instance and static members; R is void, bool, int, int64_t, float, double, std::string or
    // AndroidJavaObject. A member without a configured answer returns R's default (null for
    // objects). Throws AndroidJavaException when configured to, or when the object is null.
    template <class R = void, class... Args>
    R Call(std::string_view method, Args&&... args);
    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... args);
    template <class R>
    R Get(std::string_view field);
    template <class R>
    R GetStatic(std::string_view field);
    template <class V>
    void Set(std::string_view field, V&& value);
    template <class V>
    void SetStatic(std::string_view field, V&& value);

    void Dispose() { handle_.reset(); }

protected:
    explicit AndroidJavaObject(std::shared_ptr<detail::AndroidHandle> handle) : handle_(std::move(handle)) {}

private:
    friend class AndroidBridge;
    std::shared_ptr<detail::AndroidHandle> handle_;
};

// A Java class, for its static members. Made by name; logged as "class <name>".
class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(std::string className);
};

// An argument or an answer.
using AndroidValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, AndroidJavaObject>;
[[nodiscard]] std::string ToString(const AndroidValue& value);

// One step through the bridge, in the order made.
struct AndroidCall {
    enum class Kind { Class, New, Call, CallStatic, Get, GetStatic, Set, SetStatic, Release };
    Kind kind = Kind::Call;
    std::string className;
    int objectId = 0;
    std::string member;
    std::vector<AndroidValue> args;

    // "class C", "new C(args)", "C#1.m(args)", "C.m(args)" (static), "C#1.f" / "C.f" (reads),
    // "C#1.f = v" / "C.f = v" (writes), "release C#1".
    [[nodiscard]] std::string ToString() const;
};

// The bridge to the platform's Java classes, per engine: its call log and its configured answers.
//
// Out of the box the engine's player class holds the current activity in its static field
// "currentActivity", an object of class "android.app.Activity", as on a device.
class AndroidBridge : public Subsystem {
public:
    static constexpr const char* kPlayerClass = "com.gorran.engine.GamePlayer";
    static constexpr const char* kActivityClass = "android.app.Activity";

    AndroidBridge();
    ~AndroidBridge() override;

    [[nodiscard]] const std::vector<AndroidCall>& calls() const;
    // The log as text, one line per call (AndroidCall::ToString).
    [[nodiscard]] std::vector<std::string> CallTexts() const;
    void ClearCalls();

    // Answers: a static field or an instance/static method or field of a class.
    void SetAnswer(std::string_view className, std::string_view member, AndroidValue value);
    // Makes a call of `member` on any object or class of `className` throw.
    void SetThrow(std::string_view className, std::string_view member, std::string message);
    void ClearAnswers();
    // An object made by the bridge itself (an answer's value); its release is not logged.
    [[nodiscard]] AndroidJavaObject MakeObject(std::string className);
    // The activity the player class reports.
    [[nodiscard]] AndroidJavaObject currentActivity() const { return activity_; }

private:
    // The Java objects and classes make their calls through these.
    friend class AndroidJavaObject;
    friend class AndroidJavaClass;
    [[nodiscard]] std::shared_ptr<detail::AndroidHandle> Open(AndroidCall::Kind kind, std::string className,
                                                              std::vector<AndroidValue> args);
    AndroidValue Invoke(AndroidCall::Kind kind, const detail::AndroidHandle* target, std::string_view member,
                        std::vector<AndroidValue> args);

    // A copy that names the same object without holding the caller's reference, so that what
    // the log and the answers keep never delays a release.
    static std::vector<AndroidValue> Unowned(std::vector<AndroidValue> values);

    std::shared_ptr<detail::AndroidBridgeLog> log_;
    std::map<std::pair<std::string, std::string>, AndroidValue> answers_;
    std::map<std::pair<std::string, std::string>, std::string> throws_;
    AndroidJavaObject activity_;
};

namespace detail {

struct AndroidBridgeLog {
    std::vector<AndroidCall> calls;
    int nextId = 1;
};

struct AndroidHandle {
    std::string className;
    int id = 0;
    bool isClass = false;
    bool logRelease = false;
    std::weak_ptr<AndroidBridgeLog> log;
    ~AndroidHandle();
};

template <class T>
AndroidValue ToAndroidValue(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) return AndroidValue(v);
    else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> || std::is_same_v<D, std::string> ||
                       std::is_same_v<D, std::string_view> || std::is_array_v<std::remove_reference_t<T>>)
        return AndroidValue(std::string(v));
    else if constexpr (std::is_same_v<D, int64_t> || std::is_same_v<D, long long>) return AndroidValue(static_cast<int64_t>(v));
    else if constexpr (std::is_integral_v<D>) return AndroidValue(static_cast<int>(v));
    else if constexpr (std::is_same_v<D, float>) return AndroidValue(v);
    else if constexpr (std::is_same_v<D, double>) return AndroidValue(v);
    else if constexpr (std::is_base_of_v<AndroidJavaObject, D>) return AndroidValue(static_cast<const AndroidJavaObject&>(v));
    else static_assert(sizeof(D) == 0, "not a Java value");
}

template <class... Args>
std::vector<AndroidValue> ToAndroidValues(Args&&... args) {
    std::vector<AndroidValue> out;
    out.reserve(sizeof...(Args));
    (out.push_back(ToAndroidValue(std::forward<Args>(args))), ...);
    return out;
}

// The answer as R; an unset answer is R's default; another type is a Java type error.
template <class R>
R FromAndroidValue(const AndroidValue& v, std::string_view member) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else {
        if (std::holds_alternative<std::monostate>(v)) return R{};
        if (const R* r = std::get_if<R>(&v)) return *r;
        if constexpr (std::is_arithmetic_v<R> && !std::is_same_v<R, bool>) {
            if (const int* i = std::get_if<int>(&v)) return static_cast<R>(*i);
            if (const int64_t* l = std::get_if<int64_t>(&v)) return static_cast<R>(*l);
            if (const float* f = std::get_if<float>(&v)) return static_cast<R>(*f);
            if (const double* d = std::get_if<double>(&v)) return static_cast<R>(*d);
        }
        throw AndroidJavaException("java.lang.ClassCastException: " + std::string(member) + " is " + ToString(v));
    }
}

AndroidBridge& Bridge();

}  // namespace detail

template <class... Args>
AndroidJavaObject::AndroidJavaObject(std::string className, Args&&... args)
    : handle_(detail::Bridge().Open(AndroidCall::Kind::New, std::move(className),
                                    detail::ToAndroidValues(std::forward<Args>(args)...))) {}

template <class R, class... Args>
R AndroidJavaObject::Call(std::string_view method, Args&&... args) {
    AndroidValue v = detail::Bridge().Invoke(AndroidCall::Kind::Call, handle_.get(), method,
                                             detail::ToAndroidValues(std::forward<Args>(args)...));
    return detail::FromAndroidValue<R>(v, method);
}

template <class R, class... Args>
R AndroidJavaObject::CallStatic(std::string_view method, Args&&... args) {
    AndroidValue v = detail::Bridge().Invoke(AndroidCall::Kind::CallStatic, handle_.get(), method,
                                             detail::ToAndroidValues(std::forward<Args>(args)...));
    return detail::FromAndroidValue<R>(v, method);
}

template <class R>
R AndroidJavaObject::Get(std::string_view field) {
    return detail::FromAndroidValue<R>(detail::Bridge().Invoke(AndroidCall::Kind::Get, handle_.get(), field, {}), field);
}

template <class R>
R AndroidJavaObject::GetStatic(std::string_view field) {
    return detail::FromAndroidValue<R>(detail::Bridge().Invoke(AndroidCall::Kind::GetStatic, handle_.get(), field, {}), field);
}

template <class V>
void AndroidJavaObject::Set(std::string_view field, V&& value) {
    detail::Bridge().Invoke(AndroidCall::Kind::Set, handle_.get(), field, detail::ToAndroidValues(std::forward<V>(value)));
}

template <class V>
void AndroidJavaObject::SetStatic(std::string_view field, V&& value) {
    detail::Bridge().Invoke(AndroidCall::Kind::SetStatic, handle_.get(), field, detail::ToAndroidValues(std::forward<V>(value)));
}

}  // namespace eng

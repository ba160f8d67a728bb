/*
 * Stands in for the Java side of Android: calls are written to a log and answered from configured
 * values. The Java object and class wrappers reach the current engine's bridge through Bridge(),
 * creating references with Open and using members with Invoke. Both log the step before raising a
 * configured failure. The log is shared with the handles, so the end of the last reference appears
 * in the same sequence as the calls. Values kept in the log or as answers are first passed through
 * Unowned, which stops them from prolonging a reference.
 */
#include "engine/app/AndroidBridge.h"

#include "engine/core/Engine.h"

namespace eng {
namespace detail {

// Looked up again for each use, so a call goes to the engine that is current at that moment, while
// a handle's release goes to the log it was opened with.
AndroidBridge& Bridge() { return Engine::Current().Get<AndroidBridge>(); }

// Runs when the last copy of a reference goes. Only handles made by Open have logRelease set;
// those from MakeObject and Unowned end silently. The weak pointer lets a handle outlive its
// bridge, in which case nothing is recorded.
AndroidHandle::~AndroidHandle() {
    if (!logRelease) return;
    if (auto l = log.lock()) l->calls.push_back(AndroidCall{AndroidCall::Kind::Release, className, id, {}, {}});
}

}  // namespace detail

namespace {

// Escapes quotes and backslashes only, so a line break in the text stays a line break in the log.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Args(const std::vector<AndroidValue>& args) {
    std::string out = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += ToString(args[i]);
    }
    return out + ")";
}

}  // namespace

// Returns a reference, so a null object needs a lasting empty string to refer to.
const std::string& AndroidJavaObject::className() const {
    static const std::string kNone;
    return handle_ ? handle_->className : kNone;
}

// Real ids start at 1, so 0 is free to mean null, and two null references compare equal.
int AndroidJavaObject::id() const { return handle_ ? handle_->id : 0; }

AndroidJavaClass::AndroidJavaClass(std::string className)
    : AndroidJavaObject(detail::Bridge().Open(AndroidCall::Kind::Class, std::move(className), {})) {}

std::string ToString(const AndroidValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(int64_t l) const { return std::to_string(l) + "L"; }
        std::string operator()(float f) const { return std::to_string(f) + "f"; }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return Quote(s); }
        std::string operator()(const AndroidJavaObject& o) const {
            return o ? o.className() + "#" + std::to_string(o.id()) : "null";
        }
    };
    return std::visit(Visitor{}, value);
}

// An objectId of 0 leaves out the "#id" part. Static forms use the class name alone.
std::string AndroidCall::ToString() const {
    const std::string self = objectId != 0 ? className + "#" + std::to_string(objectId) : className;
    switch (kind) {
        case Kind::Class: return "class " + className;
        case Kind::New: return "new " + className + Args(args);
        case Kind::Call: return self + "." + member + Args(args);
        case Kind::CallStatic: return className + "." + member + Args(args);
        case Kind::Get: return self + "." + member;
        case Kind::GetStatic: return className + "." + member;
        case Kind::Set: return self + "." + member + " = " + (args.empty() ? "null" : eng::ToString(args[0]));
        case Kind::SetStatic: return className + "." + member + " = " + (args.empty() ? "null" : eng::ToString(args[0]));
        case Kind::Release: return "release " + self;
    }
    return self;
}

// The activity takes id 1, so the first object or class opened afterwards gets id 2.
AndroidBridge::AndroidBridge() : log_(std::make_shared<detail::AndroidBridgeLog>()) {
    activity_ = MakeObject(kActivityClass);
    SetAnswer(kPlayerClass, "currentActivity", activity_);
}

AndroidBridge::~AndroidBridge() = default;

const std::vector<AndroidCall>& AndroidBridge::calls() const { return log_->calls; }

// Builds the texts anew on each call; later steps do not change a list already returned.
std::vector<std::string> AndroidBridge::CallTexts() const {
    std::vector<std::string> out;
    out.reserve(log_->calls.size());
    for (const AndroidCall& c : log_->calls) out.push_back(c.ToString());
    return out;
}

// Ids keep counting after a clear. The logged arguments are unowned copies, so destroying them
// adds no release entries while the list is being emptied.
void AndroidBridge::ClearCalls() { log_->calls.clear(); }

// The key is class and member, not object: all objects of a class share one answer, and a later
// value replaces the earlier one. Unowned works on lists, hence the list of one.
void AndroidBridge::SetAnswer(std::string_view className, std::string_view member, AndroidValue value) {
    answers_[{std::string(className), std::string(member)}] = std::move(Unowned({std::move(value)})[0]);
}

// Kept apart from the answers and checked first, so a configured failure wins over an answer. The
// member "<init>" stands for the constructor.
void AndroidBridge::SetThrow(std::string_view className, std::string_view member, std::string message) {
    throws_[{std::string(className), std::string(member)}] = std::move(message);
}

// Also drops the "currentActivity" answer set by the constructor; reading that field then gives
// null, although currentActivity() still returns the object.
void AndroidBridge::ClearAnswers() {
    answers_.clear();
    throws_.clear();
}

AndroidJavaObject AndroidBridge::MakeObject(std::string className) {
    auto handle = std::make_shared<detail::AndroidHandle>();
    handle->className = std::move(className);
    handle->id = log_->nextId++;
    handle->log = log_;
    return AndroidJavaObject(std::move(handle));
}

// Replaces each reference that would log its release with a twin of the same class and id, which
// prints and compares the same. Null references and objects from MakeObject pass through
// unchanged.
std::vector<AndroidValue> AndroidBridge::Unowned(std::vector<AndroidValue> values) {
    for (AndroidValue& v : values) {
        auto* o = std::get_if<AndroidJavaObject>(&v);
        if (o == nullptr || !o->handle_ || !o->handle_->logRelease) continue;
        auto twin = std::make_shared<detail::AndroidHandle>();
        twin->className = o->handle_->className;
        twin->id = o->handle_->id;
        twin->isClass = o->handle_->isClass;
        twin->log = o->handle_->log;
        v = AndroidJavaObject(std::move(twin));
    }
    return values;
}

std::shared_ptr<detail::AndroidHandle> AndroidBridge::Open(AndroidCall::Kind kind, std::string className,
                                                           std::vector<AndroidValue> args) {
    args = Unowned(std::move(args));
    if (kind == AndroidCall::Kind::New) {
        if (auto it = throws_.find({className, "<init>"}); it != throws_.end()) {
            // Logged before the throw, so a failed construction is visible. It uses up no id.
            log_->calls.push_back(AndroidCall{kind, className, 0, {}, std::move(args)});
            throw AndroidJavaException(it->second);
        }
    }
    auto handle = std::make_shared<detail::AndroidHandle>();
    // Copied rather than moved, as the log entry below still needs the name.
    handle->className = className;
    handle->id = log_->nextId++;
    handle->isClass = kind == AndroidCall::Kind::Class;
    handle->logRelease = true;
    handle->log = log_;
    log_->calls.push_back(AndroidCall{kind, std::move(className), 0, {}, std::move(args)});
    return handle;
}

// Handles every member access in a fixed order: null check, log, configured failure, then store or
// answer. A null target throws before anything is logged.
AndroidValue AndroidBridge::Invoke(AndroidCall::Kind kind, const detail::AndroidHandle* target, std::string_view member,
                                   std::vector<AndroidValue> args) {
    args = Unowned(std::move(args));
    if (target == nullptr) {
        throw AndroidJavaException("java.lang.NullPointerException: " + std::string(member) + " on a null object");
    }
    const bool onObject = !target->isClass && (kind == AndroidCall::Kind::Call || kind == AndroidCall::Kind::Get ||
                                               kind == AndroidCall::Kind::Set);
    std::pair<std::string, std::string> key{target->className, std::string(member)};
    // Taken before the arguments are moved into the log, which would leave nothing to store.
    AndroidValue setValue = (kind == AndroidCall::Kind::Set || kind == AndroidCall::Kind::SetStatic) && !args.empty()
                                ? args[0]
                                : AndroidValue{};
    log_->calls.push_back(AndroidCall{kind, target->className, onObject ? target->id : 0, key.second, std::move(args)});
    if (auto it = throws_.find(key); it != throws_.end()) throw AndroidJavaException(it->second);
    if (kind == AndroidCall::Kind::Set || kind == AndroidCall::Kind::SetStatic) {
        // A written field becomes the answer for later reads, on any object of the class.
        answers_[key] = std::move(setValue);
        return {};
    }
    auto it = answers_.find(key);
    // An empty value means no answer was configured; the typed wrapper turns it into the default
    // of the requested type.
    return it != answers_.end() ? it->second : AndroidValue{};
}

}  // namespace eng

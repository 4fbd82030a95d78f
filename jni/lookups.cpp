#include "lookups.h"

#include <new>

#include "jni_util.h"

namespace qelm::jni {
namespace {

// The lookups of the native method that runs on this thread, if any. A thread runs one at a time.
thread_local Lookups* tOpen = nullptr;

}  // namespace

KnownClass::KnownClass(JNIEnv* env, jclass type)
    : env_(env), type_(static_cast<jclass>(env->NewGlobalRef(type))) {
  if (!type_) throw std::bad_alloc{};
}

KnownClass::~KnownClass() { env_->DeleteGlobalRef(type_); }

jmethodID KnownClass::constructor(const char* signature) {
  if (constructor_ && signature == constructorSignature_) return constructor_;
  const jmethodID found = env_->GetMethodID(type_, "<init>", signature);
  if (found) {
    constructorSignature_ = signature;
    constructor_ = found;
  }
  return found;
}

jfieldID KnownClass::find(size_t slot, const char* name, const char* signature) {
  const jfieldID found = env_->GetFieldID(type_, name, signature);
  if (found) {
    if (slot >= fields_.size()) fields_.resize(slot + 1, Found{nullptr, nullptr});
    fields_[slot] = {name, found};
  }
  return found;
}

KnownClass* Lookups::named(const char* name) {
  if (const auto known = named_.find(name); known != named_.end()) return &known->second;
  const Local<jclass> type{env_, find_class(env_, name)};
  return type ? &named_.try_emplace(name, env_, type).first->second : nullptr;
}

KnownClass& Lookups::classOf(const char* key, jobject object) {
  const Local<jclass> type{env_, env_->GetObjectClass(object)};
  std::forward_list<KnownClass>& classes = read_[key];
  for (KnownClass& known : classes) {
    if (env_->IsSameObject(known.get(), type)) return known;
  }
  return classes.emplace_front(env_, type);
}

Lookups::Scope::Scope(JNIEnv* env) : lookups_(tOpen) {
  if (lookups_) return;
  lookups_ = &own_.emplace(env);
  tOpen = lookups_;
}

Lookups::Scope::~Scope() {
  if (own_) tOpen = nullptr;
}

}  // namespace qelm::jni

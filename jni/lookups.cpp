#include "lookups.h"

#include <new>

#include "jni_util.h"

namespace qelm::jni {
namespace {

// The lookups of the native method that runs on this thread, if any. A thread runs one at a time.
thread_local Lookups* tOpen = nullptr;

}  // namespace

// Threads that find the class at once each make a global reference, and all but the one that
// publishes it delete their own. A reference once published is never deleted, so whatever a
// thread reads is either null or valid.
jclass KeptClass::find(JNIEnv* env) {
  if (const jclass kept = type_.load(std::memory_order_acquire)) return kept;
  const Local<jclass> type{env, find_class(env, name_)};
  if (!type) return nullptr;
  const auto global = static_cast<jclass>(env->NewGlobalRef(type));
  if (!global) throw std::bad_alloc{};
  jclass kept = nullptr;
  if (type_.compare_exchange_strong(kept, global, std::memory_order_acq_rel)) return global;
  env->DeleteGlobalRef(global);
  return kept;
}

// An ID stays valid as long as its class, and every thread that finds one finds the same, so one
// that is found is simply stored.
jmethodID KeptClass::constructor(JNIEnv* env) {
  if (const jmethodID kept = constructor_.load(std::memory_order_acquire)) return kept;
  const jmethodID found = env->GetMethodID(get(), "<init>", "()V");
  if (found) constructor_.store(found, std::memory_order_release);
  return found;
}

jfieldID KeptClass::field(JNIEnv* env, size_t slot, const char* name, const char* signature) {
  if (slot >= fields_.size()) return env->GetFieldID(get(), name, signature);
  if (const jfieldID kept = fields_[slot].load(std::memory_order_acquire)) return kept;
  const jfieldID found = env->GetFieldID(get(), name, signature);
  if (found) fields_[slot].store(found, std::memory_order_release);
  return found;
}

KnownClass::KnownClass(JNIEnv* env, jclass type)
    : env_(env), type_(static_cast<jclass>(env->NewGlobalRef(type))) {
  if (!type_) throw std::bad_alloc{};
}

KnownClass::~KnownClass() { env_->DeleteGlobalRef(type_); }

jfieldID KnownClass::field(JNIEnv* env, size_t slot, const char* name, const char* signature) {
  if (slot < fields_.size() && fields_[slot].name == name) return fields_[slot].id;
  const jfieldID found = env->GetFieldID(type_, name, signature);
  if (found) {
    if (slot >= fields_.size()) fields_.resize(slot + 1, Found{nullptr, nullptr});
    fields_[slot] = {name, found};
  }
  return found;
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

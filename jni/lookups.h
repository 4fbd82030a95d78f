// What the bridge has looked up in Java, so that it finds each class, constructor and field once,
// and not again for each of some thousands of objects and members.
//
// Only what was found is kept. A class, constructor or field that is missing is looked for where
// it always was, and raises its exception there, which ends the conversion: a front end that does
// not fit the bridge fails as it always did, in its first call and in every later one.
//
// The classes that the conversions to Java make objects and arrays of are kept for the life of the
// process, one KeptClass for each, since the front end's classes never unload. Any thread may find
// and publish what is missing from them; none takes a lock, so a class loader that FindClass runs
// may call back into the bridge. What a conversion to C looks up depends on the object that it
// reads, which may be of a subclass: that lasts for one native method only.
#pragma once

#include <jni.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <forward_list>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace qelm::jni {

// Where a converter finds the fields of a class. The members come in the same order in every
// object, so the `slot`th field that a converter reaches is always the same one.
class FieldTable {
 public:
  // Null, with NoSuchFieldError pending, when the class has no field of that name and signature.
  virtual jfieldID field(JNIEnv* env, size_t slot, const char* name, const char* signature) = 0;

 protected:
  FieldTable() = default;
  ~FieldTable() = default;
};

// A class that the conversions to Java make objects or arrays of, with its constructor without
// arguments and the fields that they have found in it. The class is published once, by the first
// thread that finds it; a constructor or field may be stored by each thread that finds it, and is
// the same for all.
class KeptClass final : public FieldTable {
 public:
  constexpr explicit KeptClass(const char* name, std::span<std::atomic<jfieldID>> fields = {})
      : name_(name), fields_(fields) {}
  KeptClass(const KeptClass&) = delete;
  KeptClass& operator=(const KeptClass&) = delete;

  // Null, with ClassNotFoundException pending, when the class is missing.
  jclass find(JNIEnv* env);

  // The class must have been found, on this thread or on another, for these.
  jclass get() const { return type_.load(std::memory_order_acquire); }

  // Null, with NoSuchMethodError pending, when the class has no constructor without arguments.
  jmethodID constructor(JNIEnv* env);

  jfieldID field(JNIEnv* env, size_t slot, const char* name, const char* signature) override;

 private:
  const char* name_;
  std::atomic<jclass> type_{nullptr};  // a global reference, never deleted
  std::atomic<jmethodID> constructor_{nullptr};
  std::span<std::atomic<jfieldID>> fields_;  // one for each member of the record
};

static_assert(std::atomic<jclass>::is_always_lock_free);
static_assert(std::atomic<jmethodID>::is_always_lock_free);
static_assert(std::atomic<jfieldID>::is_always_lock_free);

// The room for the fields of a kept class whose record has `Count` members.
template <size_t Count>
using KeptFields = std::array<std::atomic<jfieldID>, Count>;

// A class whose objects a conversion to C reads, with the fields that it has found in it.
class KnownClass final : public FieldTable {
 public:
  // It holds the class by a global reference of its own.
  KnownClass(JNIEnv* env, jclass type);
  KnownClass(const KnownClass&) = delete;
  KnownClass& operator=(const KnownClass&) = delete;
  ~KnownClass();

  jclass get() const { return type_; }

  jfieldID field(JNIEnv* env, size_t slot, const char* name, const char* signature) override;

 private:
  struct Found {
    const char* name;  // the converter's own text, so its address tells one field from another
    jfieldID id;
  };

  JNIEnv* env_;
  jclass type_;
  std::vector<Found> fields_;
};

// What one native method has looked up for its conversions to C.
class Lookups {
 public:
  class Scope;

  explicit Lookups(JNIEnv* env) : env_(env) {}
  Lookups(const Lookups&) = delete;
  Lookups& operator=(const Lookups&) = delete;

  // The class of an object that a converter reads, under the key of that converter. Whatever the
  // object's class, it is the one whose fields are read, as it always was.
  KnownClass& classOf(const char* key, jobject object);

 private:
  JNIEnv* env_;
  std::unordered_map<const char*, std::forward_list<KnownClass>> read_;
};

// Opens the lookups of a native method on this thread, or joins those that are open already.
// They end with the scope that opened them.
class Lookups::Scope {
 public:
  explicit Scope(JNIEnv* env);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  Lookups* operator->() const { return lookups_; }

 private:
  std::optional<Lookups> own_;
  Lookups* lookups_;
};

}  // namespace qelm::jni

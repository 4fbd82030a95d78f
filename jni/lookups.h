// What one native method has looked up in Java, so that it finds each class, constructor and field
// once, and not again for each of some thousands of objects and members.
//
// Only what was found is kept. A class, constructor or field that is missing is looked for where
// it always was, and raises its exception there, which ends the conversion: a front end that does
// not fit the bridge fails as it always did. Nothing outlives the native method, so the next call
// looks again.
#pragma once

#include <jni.h>

#include <cstddef>
#include <forward_list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qelm::jni {

// A class, with the constructor and the fields that conversions have found in it.
class KnownClass {
 public:
  // It holds the class by a global reference of its own.
  KnownClass(JNIEnv* env, jclass type);
  KnownClass(const KnownClass&) = delete;
  KnownClass& operator=(const KnownClass&) = delete;
  ~KnownClass();

  jclass get() const { return type_; }

  // Null, with NoSuchMethodError pending, when the class has no constructor of this signature.
  jmethodID constructor(const char* signature);

  // The field that a converter reaches as the `slot`th of this class. Null, with NoSuchFieldError
  // pending, when the class has no field of that name and signature.
  jfieldID field(size_t slot, const char* name, const char* signature) {
    if (slot < fields_.size() && fields_[slot].name == name) return fields_[slot].id;
    return find(slot, name, signature);
  }

 private:
  struct Found {
    const char* name;  // the converter's own text, so its address tells one field from another
    jfieldID id;
  };

  jfieldID find(size_t slot, const char* name, const char* signature);

  JNIEnv* env_;
  jclass type_;
  const char* constructorSignature_ = nullptr;
  jmethodID constructor_ = nullptr;
  std::vector<Found> fields_;
};

class Lookups {
 public:
  class Scope;

  explicit Lookups(JNIEnv* env) : env_(env) {}
  Lookups(const Lookups&) = delete;
  Lookups& operator=(const Lookups&) = delete;

  JNIEnv* env() const { return env_; }

  // The class of this name, which must be a literal: its address is the key. Null, with
  // ClassNotFoundException pending, when the class is missing.
  KnownClass* named(const char* name);

  // The class of an object that a converter reads, under the key of that converter. Whatever the
  // object's class, it is the one whose fields are read, as it always was.
  KnownClass& classOf(const char* key, jobject object);

 private:
  JNIEnv* env_;
  std::unordered_map<const char*, KnownClass> named_;
  std::unordered_map<const char*, std::forward_list<KnownClass>> read_;
};

// Opens the lookups of a native method on this thread, or joins those that are open already.
class Lookups::Scope {
 public:
  explicit Scope(JNIEnv* env);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  Lookups& operator*() const { return *lookups_; }
  Lookups* operator->() const { return lookups_; }

 private:
  std::optional<Lookups> own_;
  Lookups* lookups_;
};

}  // namespace qelm::jni

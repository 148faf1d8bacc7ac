#pragma once
// Readable names of C++ types for logs and generated object names.

#include <string>
#include <typeinfo>

// "VexCore::Person" for a VexCore::Person.
std::string QualifiedTypeName(const std::type_info& type);
// "Person" for a VexCore::Person, "Pool" for Pool<int>.
std::string SimpleTypeName(const std::type_info& type);

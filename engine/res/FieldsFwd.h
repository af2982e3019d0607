#pragma once
// Forward declaration of Fields (Fields.h), for headers that only declare a describe function.

namespace engine::res {
template <class T>
class Fields;
} // namespace engine::res

#pragma once
// Payload without content, for notifications that carry nothing.

namespace ramparion {

struct VoidData {};

}  // namespace ramparion

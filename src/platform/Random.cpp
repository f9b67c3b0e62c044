/*
 * Draws numbers from one shared Mersenne Twister, unless a scripted source is set, which then
 * answers instead.
 */
#include "platform/Random.h"

#include <memory>
#include <random>

namespace {
std::mt19937& generator() {
    static std::mt19937 gen(12345u);
    return gen;
}
std::function<int32_t()>& scripted() {
    static std::function<int32_t()> source;
    return source;
}
}  // namespace

int32_t platformRandom() {
    if (scripted()) return scripted()();
    // Dropping one of 32 bits leaves 0 to 2147483647, never a negative number.
    return static_cast<int32_t>(generator()() >> 1);
}

void seedRandomFromSystem() {
    std::random_device device;
    generator().seed(device());
}

void seedRandom(uint32_t seed) { generator().seed(seed); }

void setScriptedRandom(std::function<int32_t()> source) { scripted() = std::move(source); }

void setScriptedRandomValues(std::vector<int32_t> values) {
    // Shared, so copies of the function advance together; {4, 7} gives 4, 7, 7, and an empty list
    // 0.
    auto index = std::make_shared<size_t>(0);
    scripted() = [values = std::move(values), index]() -> int32_t {
        if (values.empty()) return 0;
        size_t i = *index < values.size() ? (*index)++ : values.size() - 1;
        return values[i];
    };
}

void clearScriptedRandom() { scripted() = nullptr; }

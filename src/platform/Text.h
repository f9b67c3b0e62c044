// Fixed-size UTF-8 texts: FixedText<N> keeps at most N - 1 bytes. Assignment and
// concatenation cut silently at the limit, never inside a UTF-8 sequence.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Length in bytes of the longest prefix of s, at most maxBytes, that ends on a character boundary.
size_t utf8PrefixLength(std::string_view s, size_t maxBytes);

template <size_t N>
class FixedText {
    static_assert(N >= 2, "a text needs room for one byte");

public:
    static constexpr size_t kCapacity = N - 1;

    FixedText() { data_[0] = '\0'; }
    FixedText(std::string_view s) { assign(s); }
    FixedText(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }
    template <size_t M>
    FixedText(const FixedText<M>& other) { assign(other.view()); }

    FixedText& operator=(std::string_view s) { assign(s); return *this; }
    FixedText& operator=(const char* s) { assign(s ? std::string_view(s) : std::string_view()); return *this; }
    template <size_t M>
    FixedText& operator=(const FixedText<M>& other) { assign(other.view()); return *this; }

    FixedText& operator+=(std::string_view s) { append(s); return *this; }
    template <size_t M>
    FixedText& operator+=(const FixedText<M>& other) { append(other.view()); return *this; }

    void assign(std::string_view s) {
        size_t n = utf8PrefixLength(s, kCapacity);
        if (n > 0) std::memmove(data_, s.data(), n);
        length_ = n;
        data_[n] = '\0';
    }
    void append(std::string_view s) {
        std::string joined(view());
        joined.append(s);
        assign(joined);
    }
    void clear() { assign(std::string_view()); }

    std::string_view view() const { return std::string_view(data_, length_); }
    std::string str() const { return std::string(view()); }
    const char* c_str() const { return data_; }
    size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }

    bool operator==(std::string_view s) const { return view() == s; }
    template <size_t M>
    bool operator==(const FixedText<M>& other) const { return view() == other.view(); }

private:
    size_t length_ = 0;
    char data_[N];
};

// A length-prefixed string of at most 255 characters.
using Str255 = FixedText<256>;
// Texts of at most 63 characters (names, the message line, the variant name).
using Str63 = FixedText<64>;

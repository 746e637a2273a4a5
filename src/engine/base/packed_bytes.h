#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// Plain values, texts and lists laid end to end, as the files that the build bakes hold them.
class PackedWriter {
public:
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutText(std::string_view text) {
        Put(static_cast<uint32_t>(text.size()));
        m_Bytes.append(text);
    }

    template <class T>
    void PutList(const T* values, size_t count) {
        static_assert(std::is_trivially_copyable_v<T>);
        Put(static_cast<uint32_t>(count));
        // An empty list may have no storage at all.
        if (count > 0)
            m_Bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
    }

    template <class T>
    void PutList(const std::vector<T>& values) {
        PutList(values.data(), values.size());
    }

    std::string Take() { return std::move(m_Bytes); }

private:
    std::string m_Bytes;
};

/// Reads back what a `PackedWriter` wrote, and throws `Damaged` where the bytes run short.
class PackedReader {
public:
    struct Damaged {};

    explicit PackedReader(std::string_view bytes) : m_Bytes(bytes) {}

    template <class T>
    T Get() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string GetText() { return std::string(Take(Get<uint32_t>())); }

    template <class T>
    std::vector<T> GetList() {
        std::vector<T> values(GetCount<T>());
        if (!values.empty())
            std::memcpy(values.data(), Take(values.size() * sizeof(T)).data(),
                        values.size() * sizeof(T));
        return values;
    }

    /// Reads a list into `values`, which must hold exactly as many as were written.
    template <class T>
    void GetListInto(T* values, size_t count) {
        if (GetCount<T>() != count)
            throw Damaged();
        if (count > 0)
            std::memcpy(values, Take(count * sizeof(T)).data(), count * sizeof(T));
    }

    bool IsAtEnd() const { return m_Bytes.empty(); }

private:
    template <class T>
    size_t GetCount() {
        const uint32_t count = Get<uint32_t>();
        if (count > m_Bytes.size() / sizeof(T))
            throw Damaged();
        return count;
    }

    std::string_view Take(size_t count) {
        if (count > m_Bytes.size())
            throw Damaged();
        const std::string_view taken = m_Bytes.substr(0, count);
        m_Bytes.remove_prefix(count);
        return taken;
    }

    std::string_view m_Bytes;
};

}

#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

// An array of plain values in one block of memory that grows in place. A big block grows by
// having its pages remapped rather than copied, so that growing a table of records of hundreds of
// megabytes never holds the old block and the new one at once.
template <typename T>
requires std::is_trivially_copyable_v<T>
class PlainArray
{
public:
    PlainArray() = default;
    PlainArray(const PlainArray &other) { append(other.m_data, other.m_size); }
    PlainArray(PlainArray &&other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    PlainArray &operator=(PlainArray other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }
    ~PlainArray() { std::free(m_data); }

    size_t size() const { return m_size; }
    const T *data() const { return m_data; }
    const T &operator[](size_t at) const { return m_data[at]; }

    // False, with nothing added, when the memory for them cannot be had.
    bool append(const T *values, size_t count)
    {
        if (count == 0)
            return true;
        if (m_size + count > m_capacity && !grow(m_size + count))
            return false;
        std::memcpy(m_data + m_size, values, count * sizeof(T));
        m_size += count;
        return true;
    }
    bool push(T value) { return append(&value, 1); }
    // Drops the values from `size` on.
    void truncate(size_t size) { m_size = std::min(m_size, size); }

    bool operator==(const PlainArray &other) const
    {
        return m_size == other.m_size &&
               (m_size == 0 || std::memcmp(m_data, other.m_data, m_size * sizeof(T)) == 0);
    }

private:
    bool grow(size_t needed)
    {
        const size_t capacity = std::max({needed, m_capacity + m_capacity / 2, size_t(1024)});
        void *grown = std::realloc(m_data, capacity * sizeof(T));
        if (!grown)
            return false;
        m_data = static_cast<T *>(grown);
        m_capacity = capacity;
        return true;
    }

    T *m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

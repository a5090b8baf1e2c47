#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Logic/save/SaveRecordError.h"
#include "Logic/save/SaveRecords_generated.h"

/// Turns a builder's contents into the bytes of a buffer.
class FlatBufferHelper {
public:
    /// Makes the record the root of the buffer, with no size prefix and no file identifier.
    template <class Record>
    static void CloseFlatBuffer(flatbuffers::FlatBufferBuilder& fbb, flatbuffers::Offset<Record> objectOffset) {
        fbb.Finish(objectOffset);
    }

    static std::vector<uint8_t> GetArrayFromFB(const flatbuffers::FlatBufferBuilder& fbb) {
        return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
    }
};

/// An aligned and verified copy of a buffer from outside; the only way such bytes are read. The generated accessors
/// check no bounds, so a damaged buffer is refused here as a whole. Records taken from it live as long as it does.
template <class Root>
class SaveBuffer {
public:
    explicit SaveBuffer(std::span<const uint8_t> bytes) : m_words(bytes.size() / sizeof(uint64_t) + 1) {
        if (bytes.size() < sizeof(flatbuffers::uoffset_t) || bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) {
            throw SaveRecordError("Save record has an impossible size");
        }
        std::memcpy(m_words.data(), bytes.data(), bytes.size());
        flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(m_words.data()), bytes.size());
        if (!verifier.VerifyBuffer<Root>(nullptr)) {
            throw SaveRecordError("Save record is damaged");
        }
    }

    const Root& operator*() const { return *flatbuffers::GetRoot<Root>(m_words.data()); }
    const Root* operator->() const { return &**this; }

private:
    std::vector<uint64_t> m_words;
};

/// A vector field as a range: empty when the field is absent, and checked when indexed. It yields numbers by value
/// and records by reference.
template <class Element>
class RecordItems {
public:
    /// Just enough of an iterator for a range-based for loop.
    struct Cursor {
        const RecordItems* Items;
        size_t Index;

        decltype(auto) operator*() const { return (*Items)[Index]; }
        void operator++() { ++Index; }
        bool operator==(const Cursor&) const = default;
    };

    explicit RecordItems(const flatbuffers::Vector<Element>* vector) : m_vector(vector) {}

    size_t size() const { return m_vector ? m_vector->size() : 0; }
    bool empty() const { return size() == 0; }
    Cursor begin() const { return {this, 0}; }
    Cursor end() const { return {this, size()}; }

    decltype(auto) operator[](size_t index) const {
        if (index >= size()) {
            throw SaveRecordError("Save record has a vector that is too short");
        }
        if constexpr (std::is_arithmetic_v<Element>) {
            // Copied out, because the verifier does not check the alignment of a vector's elements.
            Element value;
            std::memcpy(&value, m_vector->Data() + index * sizeof(Element), sizeof(Element));
            return flatbuffers::EndianScalar(value);
        } else {
            return *m_vector->Get(static_cast<flatbuffers::uoffset_t>(index));
        }
    }

private:
    const flatbuffers::Vector<Element>* m_vector;
};

template <class Element>
RecordItems<Element> Items(const flatbuffers::Vector<Element>* vector) {
    return RecordItems<Element>(vector);
}

/// A vector that is read with the length of its sibling, and so must hold at least `count` elements.
template <class Element>
RecordItems<Element> SiblingItems(const flatbuffers::Vector<Element>* vector, size_t count, std::string_view field) {
    const RecordItems<Element> items(vector);
    if (items.size() < count) {
        throw SaveRecordError("Save record has too few " + std::string(field));
    }
    return items;
}

/// A sub-record or struct that the load cannot do without.
template <class Piece>
const Piece& Required(const Piece* piece, std::string_view field) {
    if (!piece) {
        throw SaveRecordError("Save record lacks " + std::string(field));
    }
    return *piece;
}

/// The text of a string field, empty when it is absent.
inline std::string LoadString(const flatbuffers::String* text) {
    return text ? text->str() : std::string();
}

/// The numbers of a vector field, none when it is absent.
template <class Number>
std::vector<Number> LoadVector(const flatbuffers::Vector<Number>* vector) {
    std::vector<Number> numbers;
    numbers.reserve(Items(vector).size());
    for (const Number number : Items(vector)) {
        numbers.push_back(number);
    }
    return numbers;
}

/// A new object filled by its LoadFromFB.
template <class Object, class Record>
Object LoadOne(const Record& record) {
    Object object;
    object.LoadFromFB(record);
    return object;
}

/// One new object for each record of a vector field.
template <class Object, class Record>
std::vector<Object> LoadAll(const flatbuffers::Vector<flatbuffers::Offset<Record>>* vector) {
    std::vector<Object> objects;
    objects.reserve(Items(vector).size());
    for (const Record& record : Items(vector)) {
        objects.emplace_back().LoadFromFB(record);
    }
    return objects;
}

/// The record of whatever a pointer or optional holds; the field stays absent when it holds nothing.
template <class Holder>
auto SaveOptional(flatbuffers::FlatBufferBuilder& fbb, const Holder& holder) -> decltype(holder->SaveToFB(fbb)) {
    return holder ? holder->SaveToFB(fbb) : 0;
}

/// A vector of the records that `save` makes of each object, in order.
template <class Range, class Save>
auto SaveAll(flatbuffers::FlatBufferBuilder& fbb, Range&& objects, Save save) {
    std::vector<decltype(save(*std::begin(objects)))> records;
    if constexpr (requires { std::size(objects); }) {
        records.reserve(std::size(objects));
    }
    for (auto&& object : objects) {
        records.push_back(save(object));
    }
    return fbb.CreateVector(records);
}

/// A vector of the SaveToFB records of a range of objects, or of pointers to them.
template <class Range>
auto SaveAll(flatbuffers::FlatBufferBuilder& fbb, Range&& objects) {
    return SaveAll(fbb, objects, [&fbb](auto& object) {
        if constexpr (requires { object->SaveToFB(fbb); }) {
            return object->SaveToFB(fbb);
        } else {
            return object.SaveToFB(fbb);
        }
    });
}

/// A whole buffer whose root is the object's SaveToFB record.
template <class Object>
std::vector<uint8_t> SaveToBytes(Object&& object, size_t initialSize = 1024) {
    flatbuffers::FlatBufferBuilder fbb(initialSize);
    FlatBufferHelper::CloseFlatBuffer(fbb, object.SaveToFB(fbb));
    return FlatBufferHelper::GetArrayFromFB(fbb);
}

/// A whole buffer made from one of the generated plain structs, such as LogicHumanPlayerSaveDataT.
template <class Native>
std::vector<uint8_t> PackToBytes(const Native& native) {
    flatbuffers::FlatBufferBuilder fbb;
    FlatBufferHelper::CloseFlatBuffer(fbb, Native::TableType::Pack(fbb, &native));
    return FlatBufferHelper::GetArrayFromFB(fbb);
}

#pragma once

class CArchive;

// Root of the serializable records.
class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    // Stores or loads the object, in the archive's direction. Nothing by default.
    virtual void Serialize(CArchive&) {}
};

#pragma once

// The root class of the program's classes: objects that are freed through a base reference
// need its virtual destructor.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// Runs the object's destructor and releases its memory; nil is ignored.
template <class T>
void ObjectFree(T* object)
{
    delete object;
}

#pragma once
// A named, persistent record of values (a local shared object). Every change is written to the
// object's own file (AMF3, replaced atomically) before it takes effect, so what the object holds
// is always what is on the disk.
#include <string>

#include "runtime/core/Value.h"
#include "runtime/system/StorageFolder.h"

namespace rt {

class SharedObject {
public:
    // Reads the object's file when there is one. Throws StorageError for a bad name or a file
    // that cannot be read; a damaged file is left as it is.
    SharedObject(StorageFolder folder, std::string name);

    const std::string& name() const { return name_; }
    const Record& data() const { return data_; }
    // None when absent.
    Value getData(const std::string& key) const;
    // Each change throws StorageError (values that cannot be stored, a failed write) and then
    // leaves the object as it was.
    void setData(const std::string& key, Value value);
    void clear(const std::string& key);
    void clear();

private:
    void commit(Record next);

    StorageFolder folder_;
    std::string name_;
    std::string fileName_;
    Record data_;
};

}  // namespace rt

#pragma once

#include <boost/describe/class.hpp>

/// The base of most saved records.
///
/// A record is a plain value, so a copy of it is deep. Its `BOOST_DESCRIBE_STRUCT` lists the fields that are saved:
/// their names and their order are the document's, and must never change.
struct ISave {
    /// Raises `Version` by one if it is below `version`, and tells whether it was.
    bool IsOldVersion(int version) {
        const bool isOld = Version < version;
        Version += isOld ? 1 : 0;
        return isOld;
    }

    /// Not saved.
    int Version = 0;
};

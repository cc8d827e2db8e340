#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_Path; }

    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view bytes) const;

private:
    std::string m_Path;
};

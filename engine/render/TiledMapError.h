#pragma once
// The error of a map file that cannot be read, written or built: it names the file and the field
// (a path such as `layers[2].chunks[0].data` in a JSON file, the elements such as
// `<layer name="Ground"> <data>` in an XML file) so that a designer can find what to fix.

#include <stdexcept>
#include <string>

class TiledMapError : public std::runtime_error {
public:
    TiledMapError(std::string file, std::string field, const std::string& message)
        : std::runtime_error(Compose(file, field, message)), _file(std::move(file)), _field(std::move(field)) {}

    const std::string& File() const { return _file; }
    // Empty when the fault is the file as a whole (unreadable, not JSON).
    const std::string& Field() const { return _field; }

private:
    static std::string Compose(const std::string& file, const std::string& field, const std::string& message) {
        return file + ": " + (field.empty() ? "" : field + ": ") + message;
    }
    std::string _file;
    std::string _field;
};

// floor FROM TO: parses each file of a folder with pugixml and writes it unchanged into another.
// No optimiser that builds a tree can cost less.

#include <filesystem>

#include <pugixml.hpp>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path to = argv[2];
  for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
    pugi::xml_document document;
    if (!document.load_file(file.path().c_str(), pugi::parse_full | pugi::parse_ws_pcdata) ||
        !document.save_file((to / file.path().filename()).c_str(), "",
                            pugi::format_raw | pugi::format_no_declaration)) {
      return 1;
    }
  }
}

#pragma once

#include <string>

namespace orvane {

struct LogicalSize {
  double width;
  double height;
};

// The product's application record: all that the shared core knows of one product.
struct AppSpec {
  std::string id;       // settings folder, registry subkey, campaign source
  std::string title;    // window title, application title, header
  std::string version;  // without a leading "v"
  std::string company;  // maker's name
  std::string siteUrl;  // base address of the maker's web site
  LogicalSize windowSize;
  LogicalSize minWindowSize;
};

}  // namespace orvane

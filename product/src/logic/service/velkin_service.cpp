#include "product/src/logic/service/velkin_service.h"

#include <utility>

#include "runtime/async/background.h"

namespace velkin {
namespace {

runtime::Future<std::vector<PortRow>> scan(std::shared_ptr<const PortScanSource> source,
                                           runtime::Future<std::shared_ptr<const PortNames>> names,
                                           ScanTimings* timings) {
  std::vector<PortRow> rows = co_await source->scan(timings);
  std::shared_ptr<const PortNames> known;
  try {
    known = co_await names;
  } catch (...) {
    // The names are an extra: a file that could not be read names no port.
  }
  if (known) rows = known->named(std::move(rows));
  co_return rows;
}

}  // namespace

VelkinService::VelkinService(std::shared_ptr<const PortScanSource> source,
                             std::filesystem::path servicesFile)
    : source_(std::move(source)), servicesFile_(std::move(servicesFile)) {}

runtime::Future<std::shared_ptr<const PortNames>> VelkinService::portNames() const {
  if (!portNames_) {
    if (servicesFile_.empty()) {
      portNames_ = runtime::makeReadyFuture(std::make_shared<const PortNames>());
    } else {
      portNames_ = runtime::runInBackground([file = servicesFile_] {
        return std::make_shared<const PortNames>(readPortNames(file));
      });
    }
  }
  return *portNames_;
}

runtime::Future<std::vector<PortRow>> VelkinService::load() const {
  return scan(source_, portNames(), nullptr);
}

runtime::Future<std::vector<PortRow>> VelkinService::load(ScanTimings& timings) const {
  return scan(source_, portNames(), &timings);
}

}  // namespace velkin

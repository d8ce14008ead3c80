#include "product/src/logic/service/velkin_service.h"

#include <utility>

namespace velkin {
namespace {

runtime::Future<std::vector<PortRow>> scan(std::shared_ptr<const PortScanSource> source,
                                           ScanTimings* timings) {
  co_return co_await source->scan(timings);
}

runtime::Future<std::shared_ptr<const std::vector<PortRow>>> scanShared(
    std::shared_ptr<const PortScanSource> source, ScanTimings* timings) {
  co_return co_await source->scanShared(timings);
}

}  // namespace

VelkinService::VelkinService(std::shared_ptr<const PortScanSource> source)
    : source_(std::move(source)) {}

runtime::Future<std::vector<PortRow>> VelkinService::load() const {
  return scan(source_, nullptr);
}

runtime::Future<std::vector<PortRow>> VelkinService::load(ScanTimings& timings) const {
  return scan(source_, &timings);
}

runtime::Future<std::shared_ptr<const std::vector<PortRow>>> VelkinService::loadShared(
    ScanTimings* timings) const {
  return scanShared(source_, timings);
}

}  // namespace velkin

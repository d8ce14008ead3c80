// Fuzzes the readings of a process's control group (its container) and of docker-proxy's command
// line, against what any reading must hold.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "product/src/logic/relays/cgroup_container.h"
#include "product/src/logic/relays/docker_proxy_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto container = velkin::relays::containerOfCgroup(text)) {
    FUZZ_CHECK(!container->id.empty());
    FUZZ_CHECK(!container->name);
    const std::string& runtime = container->runtime;
    FUZZ_CHECK(runtime == "docker" || runtime == "podman" || runtime == "containerd" ||
               runtime == "cri-o" || runtime == "kubernetes" || runtime == "systemd-nspawn" ||
               runtime == "lxc");
    if (runtime != "systemd-nspawn" && runtime != "lxc") {
      FUZZ_CHECK(container->id.size() >= 12 && container->id.size() <= 64);
      FUZZ_CHECK(text.find(container->id) != std::string_view::npos);
    }
    FUZZ_CHECK(container->shownName().size() <= container->id.size());
  }
  if (const auto proxied = velkin::relays::parseDockerProxyCommand(text)) {
    FUZZ_CHECK(proxied->hostPort >= 1 && proxied->containerPort >= 1);
    FUZZ_CHECK(!proxied->containerIp.empty());
    FUZZ_CHECK(text.find(proxied->containerIp) != std::string_view::npos);
    FUZZ_CHECK(text.find("docker-proxy") != std::string_view::npos);
  }
  return 0;
}

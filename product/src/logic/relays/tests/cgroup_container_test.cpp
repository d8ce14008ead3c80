#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "product/src/logic/relays/cgroup_container.h"

namespace velkin::relays {
namespace {

constexpr const char* kId = "3f2a1b9c0d4e5f60718293a4b5c6d7e8f90123456789abcdef0123456789abcd";

struct Case {
  std::string cgroup;
  std::optional<ContainerRef> container;
};

TEST(CgroupContainerTest, EachRuntimesGroupNamesItsContainer) {
  const std::string id = kId;
  const Case cases[] = {
      // docker with systemd's cgroup driver, and with its own
      {"0::/system.slice/docker-" + id + ".scope\n", ContainerRef{"docker", id}},
      {"0::/docker/" + id + "\n", ContainerRef{"docker", id}},
      // docker inside a docker container: the inner one
      {"0::/docker/" + id + "/docker/0123456789abcdef0123\n",
       ContainerRef{"docker", "0123456789abcdef0123"}},
      // podman, rootful and rootless (the container's own group below its scope); not conmon
      {"0::/machine.slice/libpod-" + id + ".scope/container\n", ContainerRef{"podman", id}},
      {"0::/user.slice/user-1000.slice/user@1000.service/user.slice/libpod-" + id + ".scope\n",
       ContainerRef{"podman", id}},
      {"0::/machine.slice/libpod-conmon-" + id + ".scope\n", std::nullopt},
      {"0::/libpod_parent/libpod-" + id + "\n", ContainerRef{"podman", id}},
      // Kubernetes with containerd, CRI-O, and the cgroupfs layout
      {"0::/kubepods.slice/kubepods-besteffort.slice/kubepods-besteffort-pod1a2b.slice/"
       "cri-containerd-" +
           id + ".scope\n",
       ContainerRef{"containerd", id}},
      {"0::/kubepods.slice/kubepods-burstable.slice/crio-" + id + ".scope\n",
       ContainerRef{"cri-o", id}},
      {"0::/kubepods/besteffort/pod6c1d7e0a-1b2c-4d5e-8f90-123456789abc/" + id + "\n",
       ContainerRef{"kubernetes", id}},
      {"0::/system.slice/nerdctl-" + id + ".scope\n", ContainerRef{"containerd", id}},
      // systemd-nspawn, its name unescaped as systemd writes it
      {"0::/machine.slice/systemd-nspawn@web\\x2d1.service/payload\n",
       ContainerRef{"systemd-nspawn", "web-1"}},
      {"0::/machine.slice/machine-db.scope\n", ContainerRef{"systemd-nspawn", "db"}},
      // LXC and LXD, not their monitors
      {"0::/lxc.payload.alpine/init.scope\n", ContainerRef{"lxc", "alpine"}},
      {"0::/lxc/ubuntu\n", ContainerRef{"lxc", "ubuntu"}},
      {"0::/lxc.monitor.alpine\n", std::nullopt},
      // cgroup v1: any hierarchy names it; the unified line counts first
      {"12:pids:/docker/" + id + "\n11:memory:/docker/" + id + "\n1:name=systemd:/docker/" + id,
       ContainerRef{"docker", id}},
      {"1:name=systemd:/lxc/old\n0::/system.slice/docker-" + id + ".scope",
       ContainerRef{"docker", id}},
      // processes of the system itself, and what is no container
      {"0::/system.slice/nginx.service\n", std::nullopt},
      {"0::/user.slice/user-1000.slice/session-2.scope\n", std::nullopt},
      {"0::/system.slice/docker.service\n", std::nullopt},
      {"0::/system.slice/docker-notanid.scope\n", std::nullopt},
      {"0::/docker/ABCDEF0123456789\n", std::nullopt},  // upper-case is no runtime's id
      {"0::/\n", std::nullopt},
      {"", std::nullopt},
      {"garbage without colons", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(containerOfCgroup(c.cgroup), c.container) << c.cgroup;
  }
}

TEST(CgroupContainerTest, AContainerIsShownByItsNameElseItsShortId) {
  ContainerRef container{"docker", kId};
  EXPECT_EQ(container.shownName(), "3f2a1b9c0d4e");
  container.name = "web";
  EXPECT_EQ(container.shownName(), "web");
  EXPECT_EQ((ContainerRef{"lxc", "alpine"}.shownName()), "alpine");
}

}  // namespace
}  // namespace velkin::relays

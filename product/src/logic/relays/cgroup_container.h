#pragma once

#include <optional>
#include <string_view>

#include "product/src/logic/models/network_place.h"

// Which container a Linux process runs in, as the path of its control group names it: every
// container runtime puts a container's processes into a group of their own, named after it.
namespace velkin::relays {

// The container of the process whose /proc/PID/cgroup reads `cgroupText`: docker
// ("docker-<id>.scope", "/docker/<id>"), podman ("libpod-<id>.scope", not its monitor
// "libpod-conmon-…"), containerd and CRI-O under Kubernetes ("cri-containerd-<id>.scope",
// "crio-<id>.scope", "/kubepods/…/pod<uid>/<id>"), nerdctl ("nerdctl-<id>.scope"),
// systemd-nspawn ("systemd-nspawn@<name>.service", "machine-<name>.scope", the name unescaped) and
// LXC ("lxc.payload.<name>", "/lxc/<name>", not its monitor). The deepest group that names one
// counts, so a container inside another is the inner one; the unified hierarchy's line first,
// then those of cgroup v1. Nothing for a process of the system itself. The name is left to the
// runtime's state (see ContainerRef::name), except for systemd-nspawn and LXC, whose id is it.
std::optional<ContainerRef> containerOfCgroup(std::string_view cgroupText);

}  // namespace velkin::relays

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velkin {

// A container that a process runs in, as the path of its control group names it.
struct ContainerRef {
  // The runtime that made it, as it names itself: "docker", "podman", "containerd", "cri-o",
  // "kubernetes", "systemd-nspawn" or "lxc".
  std::string runtime;
  // Its id: the runtime's hexadecimal id, or the machine's name for systemd-nspawn and LXC.
  std::string id;
  // Its name from the runtime's own state, where that can be read without starting anything.
  std::optional<std::string> name{};

  // The name, else the id as the runtimes shorten it (its first 12 characters).
  std::string shownName() const {
    if (name && !name->empty()) return *name;
    return id.size() > 12 ? id.substr(0, 12) : id;
  }

  friend bool operator==(const ContainerRef&, const ContainerRef&) = default;
};

// Where a socket lives when it is not in this system's own network namespace: the namespace,
// and the container whose process holds it. An immutable value, shared by every row of one place.
struct NetworkPlace {
  // Tells the namespace apart from every other one while it exists: its inode when that can be
  // read, else the inode of its socket table in the process file system.
  std::uint64_t key = 0;
  // The namespace's inode ("net:[4026532235]"); absent when only root may read it (the
  // namespace of another user's process).
  std::optional<std::uint64_t> inode{};
  // Its name under /run/netns, when it has one.
  std::optional<std::string> name{};
  // A process in it, by which it can be entered ("nsenter -t PID -n").
  std::int64_t memberPid = 0;
  std::optional<ContainerRef> container{};

  // How csv and json name the namespace: its name, else "net:[INODE]" as the kernel writes it,
  // else "pid:PID", a process in it.
  std::string namespaceText() const {
    if (name) return *name;
    if (inode) return "net:[" + std::to_string(*inode) + "]";
    return "pid:" + std::to_string(memberPid);
  }
};

}  // namespace velkin

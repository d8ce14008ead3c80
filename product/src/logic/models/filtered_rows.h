#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// A light, read-only view of some rows of a shared row list, in the list's order. It keeps the
// list alive, so it stays valid after the state it came from is gone.
class FilteredRows {
 public:
  using Rows = std::shared_ptr<const std::vector<PortRow>>;

  // Every row of `rows`.
  explicit FilteredRows(Rows rows) : rows_(std::move(rows)) {}
  // The rows of `rows` at `indices`, in that order.
  FilteredRows(Rows rows, std::vector<std::uint32_t> indices)
      : rows_(std::move(rows)), indices_(std::move(indices)) {}

  std::size_t size() const { return indices_ ? indices_->size() : rows_->size(); }
  bool empty() const { return size() == 0; }
  const PortRow& operator[](std::size_t i) const { return (*rows_)[indices_ ? (*indices_)[i] : i]; }

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = PortRow;
    using difference_type = std::ptrdiff_t;
    using pointer = const PortRow*;
    using reference = const PortRow&;

    const_iterator() = default;
    const_iterator(const FilteredRows* view, std::size_t i) : view_(view), i_(i) {}

    reference operator*() const { return (*view_)[i_]; }
    pointer operator->() const { return &(*view_)[i_]; }
    reference operator[](difference_type n) const { return (*view_)[i_ + n]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      auto old = *this;
      ++i_;
      return old;
    }
    const_iterator& operator--() {
      --i_;
      return *this;
    }
    const_iterator operator--(int) {
      auto old = *this;
      --i_;
      return old;
    }
    const_iterator& operator+=(difference_type n) {
      i_ += n;
      return *this;
    }
    const_iterator& operator-=(difference_type n) {
      i_ -= n;
      return *this;
    }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.i_ == b.i_;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.i_ <=> b.i_;
    }

   private:
    const FilteredRows* view_ = nullptr;
    std::size_t i_ = 0;
  };

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // A copy of the listed rows, for callers that want a plain list.
  std::vector<PortRow> toVector() const { return {begin(), end()}; }

 private:
  Rows rows_;
  std::optional<std::vector<std::uint32_t>> indices_;  // absent: every row
};

}  // namespace velkin

# The two commands of the README: `make run` and `make test`.
RUNDIR      ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/tukal
RELEASE_DIR := build/release
TEST_DIR    := build/test
JOBS        := $(shell nproc)

.PHONY: run test deps release bench

deps:
	@scripts/install-deps.sh

release: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE_DIR) -j$(JOBS)

run: release
	@scripts/prepare-rundir.sh "$(RUNDIR)" "$(RELEASE_DIR)"
	cd "$(RUNDIR)" && exec "$(CURDIR)/$(RELEASE_DIR)/tukal"

test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTUKAL_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j$(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: release
	@cmake --build $(RELEASE_DIR) -j$(JOBS) --target tukal_benchmarks
	$(RELEASE_DIR)/benchmarks/tukal_benchmarks

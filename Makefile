# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README, `make run` and `make test`, and `make deb`, `make bench`.
# `make fuzz` fuzzes every file reader for FUZZ_SECONDS each (the tests do 30 s each);
# `make soak` sends SOAK_EVENTS random events to every window (the tests send 2 000).
# `make run` and `make deb` build the program alone: no tests, fuzz targets or benchmarks,
# and they install only what building, running and packaging it need.
RELEASE_DIR := build/release
TEST_DIR    := build/test
FUZZ_DIR    := build/fuzz
FUZZ_SECONDS ?= 180
SOAK_EVENTS ?= 100000
JOBS        := $(shell nproc)

.PHONY: run test deps release deb bench fuzz fuzz-build soak

# What install-deps.sh installs: program, test or bench.
DEPS ?= program
# The release build's extras: none for the program and its package, the benchmarks for
# `make bench`.
RELEASE_OPTIONS ?= -DBUILD_TESTING=OFF -DTUKAL_BENCHMARKS=OFF

deps:
	@scripts/install-deps.sh $(DEPS)

release: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release $(RELEASE_OPTIONS) >/dev/null
	@cmake --build $(RELEASE_DIR) -j$(JOBS)

# Installed into a staging folder and started from there, exactly as an installed Ťukal
# starts: it works in ~/.local/share/tukal and runs the course installed beside it.
run: release
	@cmake --install $(RELEASE_DIR) --prefix "$(CURDIR)/$(RELEASE_DIR)/stage/usr" >/dev/null
	exec "$(CURDIR)/$(RELEASE_DIR)/stage/usr/bin/tukal"

# The tests install the build into build/test/stage first and start the installed program.
test: DEPS = test
test: fuzz-build
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTUKAL_SANITIZE=ON \
		-DBUILD_TESTING=ON -DTUKAL_BENCHMARKS=ON -DTUKAL_FUZZ_SLOZKA=$(CURDIR)/$(FUZZ_DIR) >/dev/null
	@cmake --build $(TEST_DIR) -j$(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

deb: release
	cd $(RELEASE_DIR) && cpack -G DEB
	@ls $(RELEASE_DIR)/tukal_*.deb

bench: DEPS = bench
bench: RELEASE_OPTIONS = -DBUILD_TESTING=OFF -DTUKAL_BENCHMARKS=ON
bench: release
	@cmake --build $(RELEASE_DIR) -j$(JOBS) --target tukal_benchmarks bare_window same_windows
	$(RELEASE_DIR)/benchmarks/tukal_benchmarks
	/usr/bin/python3 benchmarks/start.py $(RELEASE_DIR)/tukal $(RELEASE_DIR)/benchmarks/bare_window \
		$(RELEASE_DIR)/benchmarks/same_windows

# The fuzz targets need clang's libFuzzer; Qt stays the system's gcc build.
fuzz-build: DEPS = test
fuzz-build: deps
	@cmake -S . -B $(FUZZ_DIR) -DTUKAL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_DIR) -j$(JOBS)

fuzz: fuzz-build
	@find $(FUZZ_DIR)/fuzz -maxdepth 1 -type f -name 'fuzz_*' | sort | xargs -P$(JOBS) -I{} fuzz/fuzzuj.sh {} $(FUZZ_SECONDS)
	@find $(FUZZ_DIR)/fuzz -maxdepth 1 -type f -name 'fuzz_*' | sort | xargs -P$(JOBS) -I{} fuzz/fuzzuj_pomalu.sh {} $(FUZZ_SECONDS)

soak: DEPS = test
soak: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTUKAL_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(TEST_DIR) -j$(JOBS) --target tst_soak
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 SOAK_EVENTS=$(SOAK_EVENTS) \
		QTEST_FUNCTION_TIMEOUT=86400000 tests/tst_soak

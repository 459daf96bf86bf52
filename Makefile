# The two commands of the README, `make run` and `make test`, and `make deb`, `make bench`.
RELEASE_DIR := build/release
TEST_DIR    := build/test
JOBS        := $(shell nproc)

.PHONY: run test deps release deb bench

deps:
	@scripts/install-deps.sh

release: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE_DIR) -j$(JOBS)

# Installed into a staging folder and started from there, exactly as an installed Ťukal
# starts: it works in ~/.local/share/tukal and runs the course installed beside it.
run: release
	@cmake --install $(RELEASE_DIR) --prefix "$(CURDIR)/$(RELEASE_DIR)/stage/usr" >/dev/null
	exec "$(CURDIR)/$(RELEASE_DIR)/stage/usr/bin/tukal"

# The tests install the build into build/test/stage first and start the installed program.
test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTUKAL_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j$(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

deb: release
	cd $(RELEASE_DIR) && cpack -G DEB
	@ls $(RELEASE_DIR)/tukal_*.deb

bench: release
	@cmake --build $(RELEASE_DIR) -j$(JOBS) --target tukal_benchmarks bare_window
	$(RELEASE_DIR)/benchmarks/tukal_benchmarks
	/usr/bin/python3 benchmarks/start.py $(RELEASE_DIR)/tukal $(RELEASE_DIR)/benchmarks/bare_window

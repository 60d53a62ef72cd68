# The two commands of the README: `make run` and `make test` (or, where make
# itself is missing, `sh scripts/make.sh run` and `sh scripts/make.sh test`).
# Both install what is missing (as root, on Debian 12) and build first: run
# only what building and running the window needs, test also what the tests,
# benchmarks and checks need.

JOBS ?= 2
RELEASE_DIR := build/release
TEST_DIR := build/asan
BENCH_DIR := build/bench

.PHONY: run test setup setup-run release bench fuzz install clean

setup:
	./scripts/setup.sh test

setup-run:
	./scripts/setup.sh run

release: setup-run
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j$(JOBS)

run: release
	$(RELEASE_DIR)/app/gui/sudoku-helper

# Tests run in a separate build with AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDOKU_SANITIZE=ON
	cmake --build $(TEST_DIR) -j$(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: setup
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_BENCH=ON -DSUDOKU_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) -j$(JOBS)
	$(BENCH_DIR)/bench/engine_bench
	$(BENCH_DIR)/bench/counter_bench
	$(BENCH_DIR)/bench/typo_bench
	$(BENCH_DIR)/bench/techniques_bench
	$(BENCH_DIR)/bench/ladder_bench
	$(BENCH_DIR)/bench/generator_bench
	$(BENCH_DIR)/bench/window_bench

fuzz: setup
	./scripts/fuzz.sh

# make install DESTDIR=/tmp/x puts everything under /tmp/x/usr/local.
install: release
	DESTDIR=$(DESTDIR) cmake --install $(RELEASE_DIR)

clean:
	rm -rf build

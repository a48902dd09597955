# Thawline: `make run` opens the game, `make test` builds and runs every test.
.PHONY: run test bench clean deps

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps

run: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target thawline
	@ln -sfn release/app/thawline build/thawline
	@build/thawline

test: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ln -sfn debug/app/thawline build/thawline
	@cd build/debug && ctest --output-on-failure -j $(JOBS)
	@scripts/smoke-run build/debug/app/thawline

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/run-benchmarks build/release/bench

clean:
	rm -rf build

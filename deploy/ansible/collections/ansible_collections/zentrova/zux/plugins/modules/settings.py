#!/usr/bin/python
# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT

from __future__ import absolute_import, division, print_function
__metaclass__ = type


DOCUMENTATION = r'''
---
module: settings
short_description: Set Zentrovaxis options in ZENTROVA.INI
description:
  - Sets options of a C(ZENTROVA.INI), the settings file of Zentrovaxis, through
    C(zux set --json) on the managed host.
  - Every key and value is checked by zux exactly as the ZUX editor checks it; a
    refused value fails the task with zux's own (German) message, and nothing
    is written.
  - All or nothing; the file keeps its code page, layout and comment lines, and
    the previous content is kept as C(ZENTROVA.BAK) beside it.
  - The task is C(changed) exactly when a value changes. When every value is
    already as asked, the file is not touched (same bytes, time stamp and inode).
  - To read every value of a file, see M(zentrova.zux.settings_facts).
version_added: "2.80.0"
options:
  path:
    description:
      - The C(ZENTROVA.INI) to change, on the managed host.
      - It must exist; C(zux new -f PATH) creates one with default values.
    type: path
    required: true
    aliases: [ file ]
  settings:
    description:
      - Key to value. Keys are written as in the file before C(=), in any letter
        case, with or without the padding dots (C(Mainboard), C(Diagnose COMX),
        C(Monitor über VESA-DDC ermitteln), C(DATEINAME1)).
      - Values are strings, as C(zux show) prints them, for example C(Ja),
        C(Nein), C(03F8), C(C000,0000-1000), C(1) to C(3), or a file name.
      - A YAML boolean (C(true), C(false), C(yes), C(no)) on a yes/no key is
        taken as C(Ja) or C(Nein).
      - Any other value that is not a string (a number, an empty value, a list)
        is refused, naming the key, because YAML has already changed it (an
        unquoted C(0x3f8) arrives as the number 1016, C(0370) as 248, an empty
        value as null). Quote such values.
      - Applied after C(settings_file), so they have the last word.
    type: dict
  settings_file:
    description:
      - A file on the managed host whose values are all set, in any form that
        C(zux set --from) takes.
      - The C(KEY=VALUE) lines that C(zux show) prints (UTF-8; empty lines and
        lines that start with C(;) or C(#) are skipped), the JSON object of
        C(zux show --json), or another C(ZENTROVA.INI) (recognised by its
        header line and read as the editor reads it).
      - With a C(ZENTROVA.INI) of a reference PC, the file at C(path) gets every
        one of its values.
    type: path
  executable:
    description:
      - Path of the zux binary on the managed host.
      - By default C(zux) is looked for in the C(PATH).
    type: path
notes:
  - Requires zux on the managed host (the C(zux) Debian package puts it in C(/usr/bin/zux)).
  - In check mode zux runs with C(--dry-run) and reports what it would change.
  - With C(--diff) the changed keys are shown before and after, one C(KEY=VALUE)
    line each.
seealso:
  - module: zentrova.zux.settings_facts
author:
  - ZUX developers
attributes:
  check_mode:
    support: full
    description: Can run in check_mode and return changed status prediction without modifying target.
  diff_mode:
    support: full
    description: Will return details on what has changed (or possibly needs changing in check_mode), when in diff mode.
  platform:
    platforms: posix
    description: Target OS/families that can be operated against.
'''

EXAMPLES = r'''
- name: Switch the mainboard probe off and set the COM port to diagnose
  zentrova.zux.settings:
    path: /srv/zentrova/ZENTROVA.INI
    settings:
      Mainboard: false
      Diagnose COMX: "03F8"
      DATEINAME1: 'C:\CONFIG.SYS'

- name: Make every PC like the reference PC (its ZENTROVA.INI copied there first)
  zentrova.zux.settings:
    path: /srv/zentrova/ZENTROVA.INI
    settings_file: /tmp/reference/ZENTROVA.INI

- name: Values from a file of zux show, one option overridden
  zentrova.zux.settings:
    path: /srv/zentrova/ZENTROVA.INI
    settings_file: /etc/zentrova/standard.txt
    settings:
      Frequenzmessung: "Ja"
    executable: /usr/local/bin/zux
  register: zux

- name: Show what changed
  ansible.builtin.debug:
    var: zux.changes
  when: zux is changed
'''

RETURN = r'''
changes:
  description:
    - The keys whose values changed (in check mode, would change), in file order.
    - Empty, with a warning, when zux saved the file but could not print what changed.
  returned: success
  type: list
  elements: dict
  contains:
    key:
      description: The key as C(zux show --json) names it.
      type: str
      sample: Mainboard
    old:
      description: The value before.
      type: str
      sample: Ja
    new:
      description: The value after.
      type: str
      sample: Nein
  sample: [{"key": "Mainboard", "old": "Ja", "new": "Nein"}]
written:
  description: Whether the file was written; false in check mode and when nothing changed.
  returned: success
  type: bool
  sample: true
rc:
  description: The exit code of zux.
  returned: failure
  type: int
  sample: 1
stderr_lines:
  description: What zux said on failure, one message a line.
  returned: failure
  type: list
  elements: str
  sample: ["zux set: Diagnose COMX: „12345“ abgelehnt: Format: bis zu 4 Hex-Stellen (0-9, A-F), z. B. 03F8; XXXX = nicht gesetzt"]
'''

import json

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.zentrova.zux.plugins.module_utils.zux import (
    EXECUTABLE_OPTION, EXIT_SAVED_OUTPUT_FAILED, PATH_OPTION, Zux)


def diff_text(changes, side):
    return ''.join('%s=%s\n' % (change['key'], change[side]) for change in changes)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            path=PATH_OPTION,
            settings=dict(type='dict'),
            settings_file=dict(type='path'),
            executable=EXECUTABLE_OPTION,
        ),
        required_one_of=[['settings', 'settings_file']],
        supports_check_mode=True,
    )
    path = module.params['path']
    settings = module.params['settings']
    settings_file = module.params['settings_file']

    zux = Zux(module)
    args = ['set', '-f', path, '--json']
    if module.check_mode:
        args.append('--dry-run')
    if settings_file is not None:
        args += ['--from', settings_file]
    data = None
    if settings is not None:
        # As JSON, so that zux sees which values YAML did not leave as text.
        args += ['--from', '-']
        data = json.dumps(settings, ensure_ascii=False)
    rc, out, err = zux.run(args, data=data)
    if rc == EXIT_SAVED_OUTPUT_FAILED:
        # The host did change; only the list of changes is lost.
        for line in err.splitlines():
            module.warn(line)
        module.exit_json(changed=True, changes=[], written=True)
    if rc != 0:
        zux.fail(rc, out, err)
    result = zux.json_output(rc, out, err)
    changes = result['changes']
    # What the reader would have shown in a box (an address it replaced in the
    # file as it was) is no failure, but the user should see it.
    for line in err.splitlines():
        module.warn(line)

    response = dict(changed=bool(changes), changes=changes, written=result['written'])
    if module._diff:
        response['diff'] = dict(before=diff_text(changes, 'old'), after=diff_text(changes, 'new'),
                                before_header=path, after_header=path)
    module.exit_json(**response)


if __name__ == '__main__':
    main()
